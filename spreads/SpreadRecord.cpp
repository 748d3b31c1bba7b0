/*
 * Carries a spread reading to and from the journal's generic fields, and supplies the functions by
 * which the journal summarises, searches, shows and accepts such readings. Each function starts
 * from SpreadRecord::of, which reads leniently and puts a default where a value is missing, so
 * damaged readings can still be listed; accepts is the strict test. Summaries, search text and
 * field lists use the card names kept in the reading, while the full text is made from the spreads
 * and the catalogue as they are now.
 */
#include "SpreadRecord.h"

#include "CardCatalogue.h"
#include "SpreadData.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace hexaloom::spreads {

namespace {

QString cardName(const record::Reading &reading, int at, const LaidCard &card)
{
    // A missing list, entry or name ends as an empty string at the end of this chain, and the
    // catalogue's name is used instead.
    const QString kept = reading.fields.value(QStringLiteral("cards"))
                             .toArray()
                             .at(at)
                             .toObject()
                             .value(QStringLiteral("name"))
                             .toString();
    return kept.isEmpty() ? tarot::catalogueName(card.index) : kept;
}

QString spreadName(const SpreadRecord &record)
{
    const Spread *spread = spreadById(record.spread);
    // A reading whose spread is not built in shows its id in place of a name.
    return spread ? spread->name : record.spread;
}

// "The Star" or "The Star, reversed".
QString asLaid(const QString &name, const LaidCard &card)
{
    return card.reversed ? name + QStringLiteral(", reversed") : name;
}

QStringList laidNames(const record::Reading &reading, const SpreadRecord &record)
{
    QStringList names;
    // The place in the record is also the place in the reading's own "cards" list, which is how
    // cardName finds the kept name.
    for (int at = 0; at < record.cards.size(); ++at)
        names << asLaid(cardName(reading, at, record.cards.at(at)), record.cards.at(at));
    return names;
}

} // namespace

SpreadRecord SpreadRecord::of(const record::Reading &reading)
{
    SpreadRecord record;
    record.spread = reading.fields.value(QStringLiteral("spread")).toString();
    record.ownCards = reading.fields.value(QStringLiteral("ownCards")).toBool();
    const QJsonArray cards = reading.fields.value(QStringLiteral("cards")).toArray();
    for (const auto &entry : cards) {
        const QJsonObject card = entry.toObject();
        // A missing index becomes -1, not 0, which would pass for the first card of the catalogue;
        // accepts then refuses the reading.
        record.cards << LaidCard{card.value(QStringLiteral("index")).toInt(-1),
                                 card.value(QStringLiteral("reversed")).toBool()};
    }
    return record;
}

void SpreadRecord::writeTo(record::Reading &reading) const
{
    reading.putField(QStringLiteral("spread"), spread, spread.isEmpty());
    // The third argument says when to leave the field out, so the value written is always true and
    // a dealt reading has no such field.
    reading.putField(QStringLiteral("ownCards"), true, !ownCards);
    QJsonArray list;
    // The record holds no names, so writing takes them from the catalogue, also for a record that
    // was read from a reading with other names.
    for (const LaidCard &card : cards)
        list.append(QJsonObject{{QStringLiteral("index"), card.index},
                                {QStringLiteral("name"), tarot::catalogueName(card.index)},
                                {QStringLiteral("reversed"), card.reversed}});
    reading.putField(QStringLiteral("cards"), list, cards.isEmpty());
}

QString spokenCard(const Spread &spread, int position, const LaidCard &card)
{
    const QString place =
        position >= 0 && position < spread.positions.size() ? spread.positions.at(position).name : QString();
    // The place and the card go in with one call, so that a percent sign in the first is not taken
    // for a placeholder of the second.
    return QStringLiteral("%1, %2: %3").arg(position + 1).arg(place, asLaid(tarot::catalogueName(card.index), card));
}

QString cardTextAsLaid(const LaidCard &card)
{
    // Records read from the journal can hold -1 or an index beyond the deck, which must not reach
    // the array.
    if (card.index < 0 || card.index >= tarot::kCardCount)
        return QString();
    const tarot::CardText &text = tarot::cardTexts()[static_cast<size_t>(card.index)];
    return card.reversed ? text.reverseDescription : text.description;
}

record::ReadingKind spreadsReadingKind()
{
    record::ReadingKind kind;
    kind.program = kSpreadsProgramId;
    kind.caption = QStringLiteral("Tarot Spreads");
    kind.summary = [](const record::Reading &r) {
        const SpreadRecord record = SpreadRecord::of(r);
        // Made from kept names, so this line can be read even when the spread is unknown.
        return spreadName(record) + QStringLiteral(": ") + laidNames(r, record).join(QStringLiteral("; "));
    };
    kind.searchText = [](const record::Reading &r) {
        const SpreadRecord record = SpreadRecord::of(r);
        QStringList words{spreadName(record)};
        // The bare names, without ", reversed", one to a line.
        for (int at = 0; at < record.cards.size(); ++at)
            words << cardName(r, at, record.cards.at(at));
        return words.join(QLatin1Char('\n'));
    };
    kind.fields = [](const record::Reading &r) {
        const SpreadRecord record = SpreadRecord::of(r);
        const Spread *spread = spreadById(record.spread);
        QStringList cards;
        for (int at = 0; at < record.cards.size(); ++at) {
            // A card beyond the spread's positions, or one of an unknown spread, is still listed,
            // with an empty place name.
            const QString place = spread && at < spread->positions.size() ? spread->positions.at(at).name : QString();
            cards << QStringLiteral("%1. %2: %3")
                         .arg(at + 1)
                         .arg(place, asLaid(cardName(r, at, record.cards.at(at)), record.cards.at(at)));
        }
        return QList<std::pair<QString, QString>>{
            {QStringLiteral("Spread"), spreadName(record)},
            {QStringLiteral("Cards"), cards.join(QLatin1Char('\n'))},
            {QStringLiteral("Cards chosen by"), record.ownCards ? QStringLiteral("You") : QStringLiteral("The deal")}};
    };
    kind.text = [](const record::Reading &r) {
        const SpreadRecord record = SpreadRecord::of(r);
        const Spread *spread = spreadById(record.spread);
        record::ReadingText text;
        // Without the spread there are no meanings to tell, so the text stays empty.
        if (!spread)
            return text;
        text << record::TextSection{spread->name,
                                    spread->about + (record.ownCards ? QStringLiteral("\nThe cards were your own.")
                                                                     : QStringLiteral("\nThe cards were dealt."))};
        // Stops at the shorter of the two lists, since a reading from the journal may hold more or
        // fewer cards than the spread has places.
        for (int at = 0; at < record.cards.size() && at < spread->positions.size(); ++at) {
            const LaidCard &card = record.cards.at(at);
            const SpreadPosition &position = spread->positions.at(at);
            // spokenCard and cardTextAsLaid both go by the card's index, so the name heard here is
            // the catalogue's and belongs to the text below it.
            text << record::TextSection{spokenCard(*spread, at, card),
                                        position.meaning + QLatin1Char('\n') + cardTextAsLaid(card), 1};
        }
        return text;
    };
    kind.accepts = [](const record::Reading &r) {
        const SpreadRecord record = SpreadRecord::of(r);
        const Spread *spread = spreadById(record.spread);
        // The cards are matched to positions by order alone, so their numbers have to agree
        // exactly.
        if (!spread || record.cards.size() != spread->positions.size())
            return false;
        QSet<int> seen;
        for (const LaidCard &card : record.cards) {
            // One deck can't deal a card twice: indexes 5, 12, 5 are refused at the third card.
            if (card.index < 0 || card.index >= tarot::kCardCount || seen.contains(card.index))
                return false;
            seen.insert(card.index);
        }
        return true;
    };
    return kind;
}

} // namespace hexaloom::spreads
