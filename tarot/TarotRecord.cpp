#include "TarotRecord.h"

#include "CardCatalogue.h"
#include "CastRecord.h"
#include "FullReading.h"

#include <QJsonArray>
#include <QJsonObject>

namespace hexaloom::tarot {

namespace {

QStringList cardNames(const journal::Reading &reading)
{
    QStringList names;
    for (const CardRef &card : readingCards(reading))
        names << card.name;
    return names;
}

// Each card chosen with its upright meaning, after the cast.
journal::ReadingText cardSections(const journal::Reading &reading)
{
    journal::ReadingText text;
    for (const CardRef &card : readingCards(reading)) {
        if (card.index < 0 || card.index >= kCardCount)
            continue;
        if (text.isEmpty())
            text << journal::TextSection{QStringLiteral("The Cards"), QString()};
        text << journal::TextSection{catalogueName(card.index),
                                     cardTexts()[static_cast<size_t>(card.index)].description, 1};
    }
    return text;
}

} // namespace

QList<CardRef> readingCards(const journal::Reading &reading)
{
    QList<CardRef> cards;
    const QJsonArray entries = reading.fields.value(QStringLiteral("cards")).toArray();
    for (const auto &card : entries) {
        const QJsonObject entry = card.toObject();
        cards << CardRef{entry.value(QStringLiteral("index")).toInt(), entry.value(QStringLiteral("name")).toString()};
    }
    return cards;
}

void setReadingCards(journal::Reading &reading, const QList<CardRef> &cards)
{
    QJsonArray list;
    for (const CardRef &card : cards)
        list.append(QJsonObject{{QStringLiteral("index"), card.index}, {QStringLiteral("name"), card.name}});
    reading.putField(QStringLiteral("cards"), list, cards.isEmpty());
}

journal::ReadingKind tarotReadingKind()
{
    journal::ReadingKind kind = reading::ichingReadingKind();
    kind.program = kTarotProgramId;
    kind.caption = QStringLiteral("IChing Tarot");
    kind.summary = [](const journal::Reading &r) {
        QString text = reading::castSummary(r);
        const QStringList names = cardNames(r);
        if (!names.isEmpty())
            text += QStringLiteral(": ") + names.join(QStringLiteral(", "));
        return text;
    };
    kind.searchText = [](const journal::Reading &r) {
        return reading::castSearchText(r) + QLatin1Char('\n') + cardNames(r).join(QLatin1Char('\n'));
    };
    kind.fields = [](const journal::Reading &r) {
        QList<std::pair<QString, QString>> fields = reading::castFields(r);
        fields.append({QStringLiteral("Cards"), cardNames(r).join(QStringLiteral(", "))});
        return fields;
    };
    kind.text = [](const journal::Reading &r) {
        return reading::fullReading(reading::CastRecord::of(r).lineValues()) + cardSections(r);
    };
    kind.weighedText = [](const journal::Reading &r, journal::WeighRule rule) {
        return reading::fullReading(reading::CastRecord::of(r).lineValues(), rule) + cardSections(r);
    };
    kind.method = reading::castMethodText;
    kind.accepts = [](const journal::Reading &r) {
        if (!reading::CastRecord::of(r).isWhole())
            return false;
        for (const CardRef &card : readingCards(r)) {
            if (card.index < 0 || card.index >= kCardCount)
                return false;
        }
        return true;
    };
    return kind;
}

} // namespace hexaloom::tarot
