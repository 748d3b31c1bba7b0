/*
 * Keeps a Tarot reading's cards in the reading's JSON fields and builds the journal's view of such
 * a reading. setReadingCards writes the list and readingCards reads it back; the summary, search
 * text, fields, full text and acceptance check all go through readingCards. The cast itself is
 * left to the I Ching functions, whose results come first, with the cards added after them.
 */
#include "TarotRecord.h"

#include "CardCatalogue.h"
#include "CastRecord.h"
#include "FullReading.h"

#include <QJsonArray>
#include <QJsonObject>

namespace hexaloom::tarot {

namespace {

QStringList cardNames(const record::Reading &reading)
{
    QStringList names;
    for (const CardRef &card : readingCards(reading))
        names << card.name;
    return names;
}

// Each card chosen with its upright meaning, after the cast.
record::ReadingText cardSections(const record::Reading &reading)
{
    record::ReadingText text;
    for (const CardRef &card : readingCards(reading)) {
        // The index comes from stored data and is used to subscript the card texts, so one outside
        // 0 to 77 must be dropped first.
        if (card.index < 0 || card.index >= kCardCount)
            continue;
        // The heading waits for the first usable card, so a reading without one adds no sections.
        if (text.isEmpty())
            text << record::TextSection{QStringLiteral("The Cards"), QString()};
        // The title is looked up by index, whereas cardNames shows the name stored with the
        // reading.
        text << record::TextSection{catalogueName(card.index), cardTexts()[static_cast<size_t>(card.index)].description,
                                    1};
    }
    return text;
}

} // namespace

QList<CardRef> readingCards(const record::Reading &reading)
{
    QList<CardRef> cards;
    // A missing field, or one that is no array, becomes an empty array and so gives no cards.
    const QJsonArray entries = reading.fields.value(QStringLiteral("cards")).toArray();
    for (const auto &card : entries) {
        const QJsonObject entry = card.toObject();
        cards << CardRef{entry.value(QStringLiteral("index")).toInt(), entry.value(QStringLiteral("name")).toString()};
    }
    return cards;
}

void setReadingCards(record::Reading &reading, const QList<CardRef> &cards)
{
    QJsonArray list;
    for (const CardRef &card : cards)
        list.append(QJsonObject{{QStringLiteral("index"), card.index}, {QStringLiteral("name"), card.name}});
    reading.putField(QStringLiteral("cards"), list, cards.isEmpty());
}

record::ReadingKind tarotReadingKind()
{
    // Starting from the I Ching kind keeps its settings for whatever is not replaced below.
    record::ReadingKind kind = reading::ichingReadingKind();
    kind.program = kTarotProgramId;
    kind.caption = QStringLiteral("IChing Tarot");
    kind.summary = [](const record::Reading &r) {
        QString text = reading::castSummary(r);
        const QStringList names = cardNames(r);
        if (!names.isEmpty())
            text += QStringLiteral(": ") + names.join(QStringLiteral(", "));
        return text;
    };
    kind.searchText = [](const record::Reading &r) {
        return reading::castSearchText(r) + QLatin1Char('\n') + cardNames(r).join(QLatin1Char('\n'));
    };
    kind.fields = [](const record::Reading &r) {
        QList<std::pair<QString, QString>> fields = reading::castFields(r);
        fields.append({QStringLiteral("Cards"), cardNames(r).join(QStringLiteral(", "))});
        return fields;
    };
    kind.text = [](const record::Reading &r) {
        return reading::fullReading(reading::CastRecord::of(r).lineValues()) + cardSections(r);
    };
    kind.weighedText = [](const record::Reading &r, record::WeighRule rule) {
        return reading::fullReading(reading::CastRecord::of(r).lineValues(), rule) + cardSections(r);
    };
    kind.method = reading::castMethodText;
    kind.accepts = [](const record::Reading &r) {
        if (!reading::CastRecord::of(r).isWhole())
            return false;
        // A whole cast without cards passes. A single index such as 78 refuses the entire reading,
        // where cardSections would only skip that card.
        for (const CardRef &card : readingCards(r)) {
            if (card.index < 0 || card.index >= kCardCount)
                return false;
        }
        return true;
    };
    return kind;
}

} // namespace hexaloom::tarot
