/*
 * Checks the card names, the upright and reversed texts, and the parser that reads such texts. The
 * tests of the texts call Load_Tarot_Cards first and then read the module's global tables, so each
 * can run by itself. Those tables stay filled for the rest of the process, and Qt Test runs the
 * slots in the order declared, so the test that finds them empty must stay the first. The parser
 * tests leave the tables alone and hand parseCardTexts small made-up inputs, the embedded file cut
 * short, and noise.
 */
#include "CardCatalogue.h"
#include "modTarotIChing.h"

#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace hexaloom::tarot;
namespace mod = hexaloom::tarot::modTarotIChing;

class TestTarotCatalogue : public QObject {
    Q_OBJECT

private slots:
    void tablesEmptyBeforeFilling();
    void names_data();
    void names();
    void namesOutsideTheCatalogue();
    void fillingAgainWritesTheSameValues();
    void texts_data();
    void texts();
    void textsAllDifferent();
    void oneReadingPerText();
    void courtsSpeakOfAPerson();
    void stockPhrasesAbsent_data();
    void stockPhrasesAbsent();
    void parseCardTexts_data();
    void parseCardTexts();
    void parseTruncatedAndGarbage();
};

namespace {

// Accepts codes 32 to 126, so typographic quotes, long dashes and tabs fail along with line
// breaks. An empty text passes; callers that need content check the length themselves.
bool printableAscii(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    }
    return true;
}

} // namespace

void TestTarotCatalogue::tablesEmptyBeforeFilling()
{
    // Runs first: nothing fills the module's tables on its own.
    for (int i = 0; i < kCardCount; ++i) {
        QVERIFY(mod::CardName[i].isEmpty());
        QVERIFY(mod::CardDesc[i].isEmpty());
        QVERIFY(mod::CardReverseDesc[i].isEmpty());
    }
}

void TestTarotCatalogue::names_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");

    const char *const majors[] = {
        "Death",          "The Hermit",         "Judgement",  "Justice",      "Strength",    "Temperance",
        "The Fool",       "The Chariot",        "The Devil",  "The Emperor",  "The Empress", "The Hanged Man",
        "The Hierophant", "The High Priestess", "The Lovers", "The Magician", "The Moon",    "The Star",
        "The Sun",        "The Tower",          "The World",  "Wheel Fortune"};
    // The position in the list is the card's index, so 0 is Death and 6 is The Fool. Reordering
    // the list changes what the test demands.
    for (int i = 0; i < 22; ++i)
        QTest::addRow("%d %s", i, majors[i]) << i << QString::fromLatin1(majors[i]);

    // The suit grid: rank by rank, the index of each suit's card.
    const char *const suits[] = {"Cups", "Pentacles", "Swords", "Wands"};
    // From Three on, each row holds four successive numbers, from 25 to 28 up to 73 to 76. The Two
    // row breaks the run: its Pentacles card is 77, and 23 and 24 follow for Swords and Wands.
    // With the 22 cards above, the 56 cells name each index from 0 to 77 once.
    const struct {
        const char *rank;
        int cells[4];
    } grid[] = {
        {"Two", {22, 77, 23, 24}},   {"Three", {25, 26, 27, 28}}, {"Four", {29, 30, 31, 32}},
        {"Five", {33, 34, 35, 36}},  {"Six", {37, 38, 39, 40}},   {"Seven", {41, 42, 43, 44}},
        {"Eight", {45, 46, 47, 48}}, {"Nine", {49, 50, 51, 52}},  {"Ten", {53, 54, 55, 56}},
        {"Ace", {57, 58, 59, 60}},   {"King", {61, 62, 63, 64}},  {"Knight", {65, 66, 67, 68}},
        {"Page", {69, 70, 71, 72}},  {"Queen", {73, 74, 75, 76}},
    };
    for (const auto &row : grid) {
        for (int s = 0; s < 4; ++s) {
            const QString name = QStringLiteral("%1 of %2").arg(QLatin1String(row.rank), QLatin1String(suits[s]));
            QTest::addRow("%d %s", row.cells[s], qPrintable(name)) << row.cells[s] << name;
        }
    }
}

void TestTarotCatalogue::names()
{
    QFETCH(int, index);
    QFETCH(QString, name);

    QCOMPARE(catalogueName(index), name);
    mod::Load_Tarot_Cards();
    QCOMPARE(mod::CardName[index], name);
}

void TestTarotCatalogue::namesOutsideTheCatalogue()
{
    QVERIFY(catalogueName(-1).isEmpty());
    QVERIFY(catalogueName(kCardCount).isEmpty());
    QSet<QString> names;
    for (int i = 0; i < kCardCount; ++i)
        names.insert(catalogueName(i));
    // A set keeps one of each, so two cards with the same name would leave it one short.
    QCOMPARE(names.size(), kCardCount);
}

void TestTarotCatalogue::fillingAgainWritesTheSameValues()
{
    mod::Load_Tarot_Cards();
    const auto names = mod::CardName;
    const auto descs = mod::CardDesc;
    const auto reverses = mod::CardReverseDesc;

    // A second filling puts back what was there, even over a stray change.
    mod::CardName[6] = QStringLiteral("stray");
    // One entry in each table is spoiled, two by a wrong text and this one by emptying, so the
    // second filling must overwrite what is there and also fill what is missing.
    mod::CardDesc[40].clear();
    mod::CardReverseDesc[77] = QStringLiteral("stray");
    mod::Load_Tarot_Cards();
    QCOMPARE(mod::CardName, names);
    QCOMPARE(mod::CardDesc, descs);
    QCOMPARE(mod::CardReverseDesc, reverses);
}

void TestTarotCatalogue::texts_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < kCardCount; ++i)
        QTest::addRow("%d %s", i, qPrintable(catalogueName(i))) << i;
}

void TestTarotCatalogue::texts()
{
    QFETCH(int, index);

    mod::Load_Tarot_Cards();
    const QString desc = mod::CardDesc[index];
    const QString reverse = mod::CardReverseDesc[index];
    // Both ends are allowed: 138 and 344 characters pass, 137 and 345 fail. An edited text that
    // falls outside needs the limits here changed with it. This check also guarantees that front()
    // below has a character to read.
    QVERIFY2(desc.size() >= 138 && desc.size() <= 344, qPrintable(QString::number(desc.size())));
    QVERIFY2(reverse.size() >= 122 && reverse.size() <= 310, qPrintable(QString::number(reverse.size())));
    for (const QString &text : {desc, reverse}) {
        // One paragraph of plain prose: printable ASCII excludes every line break.
        QVERIFY2(printableAscii(text), qPrintable(text));
        // simplified() trims the ends and turns each run of white space into one space, so
        // equality means there was neither a stray space at an end nor a double one inside.
        QCOMPARE(text, text.simplified());
        QVERIFY(text.front().isUpper());
        QVERIFY(text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('!')));
    }
}

void TestTarotCatalogue::textsAllDifferent()
{
    mod::Load_Tarot_Cards();
    QSet<QString> seen;
    for (int i = 0; i < kCardCount; ++i) {
        seen.insert(mod::CardDesc[i]);
        seen.insert(mod::CardReverseDesc[i]);
    }
    // Upright and reversed texts go into one set, so a reversed text that repeats some card's
    // upright one is caught too. One repeat would leave 155 instead of 156.
    QCOMPARE(seen.size(), 2 * kCardCount);
}

void TestTarotCatalogue::oneReadingPerText()
{
    // A meaning gives one clear reading: no second, opposite one tacked on
    // with "Or ..." or "Either ... or" ("Either way" sums up one reading), and
    // no hedge that takes it back ("If the wound is still raw, ...").
    static const QRegularExpression secondReading(QStringLiteral("(?:^|[.!?;:] )(?:Or|Either)\\b(?! way)"));
    // The two words must stand in one clause, as the gap between them may not hold a full stop,
    // semicolon or colon. "If the wound is still raw" matches; "Ask if you may. It is still early"
    // does not.
    static const QRegularExpression hedge(QStringLiteral("\\bif\\b[^.;:]*\\bstill\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    mod::Load_Tarot_Cards();
    for (int i = 0; i < kCardCount; ++i) {
        // The first pattern minds capitals and position: "Or" opening a text or following a
        // punctuation mark and a space is refused, while "now or never" passes.
        for (const QString &text : {mod::CardDesc[i], mod::CardReverseDesc[i]})
            QVERIFY2(!text.contains(secondReading) && !text.contains(hedge),
                     qPrintable(catalogueName(i) + QStringLiteral(": ") + text));
    }
}

void TestTarotCatalogue::courtsSpeakOfAPerson()
{
    // Kings, Knights, Pages and Queens are people, each met in its own way: no
    // two court texts open alike, and every one speaks to the reader as "you"
    // throughout, never of "someone in your life" who then turns into "you".
    static const QRegularExpression firstWords(QStringLiteral("^\\W*(\\w+'?\\w*\\W+\\w+'?\\w*\\W+\\w+)"));
    // Finds "you", "your" and also "you're", but not "yours" or "yourself", so a text with only
    // those would fail.
    static const QRegularExpression reader(QStringLiteral("\\byour?\\b"), QRegularExpression::CaseInsensitiveOption);
    mod::Load_Tarot_Cards();
    QHash<QString, QString> openings; // the first three words, lower case, and whose they are
    // These sixteen indices are the Kings, Knights, Pages and Queens, four of each. The name check
    // below fails if the catalogue's order ever changes and the range no longer fits.
    for (int i = 61; i <= 76; ++i) {
        const QString name = catalogueName(i);
        QVERIFY2(name.startsWith(QLatin1String("King ")) || name.startsWith(QLatin1String("Knight ")) ||
                     name.startsWith(QLatin1String("Page ")) || name.startsWith(QLatin1String("Queen ")),
                 qPrintable(name));
        for (const QString &text : {mod::CardDesc[i], mod::CardReverseDesc[i]}) {
            const QString where = name + QStringLiteral(": ") + text;
            QVERIFY2(text.contains(reader), qPrintable(where));
            QVERIFY2(!text.contains(QLatin1String("someone in your life"), Qt::CaseInsensitive), qPrintable(where));
            // Leading punctuation is skipped and an apostrophe stays inside its word, so "Don't
            // wait too long" gives "don't wait too". A text of fewer than three words gives an
            // empty opening, which the next check refuses.
            const QString opening = firstWords.match(text).captured(1).toLower();
            QVERIFY2(!opening.isEmpty(), qPrintable(where));
            // The table is shared by both texts of all sixteen cards, so 32 openings must differ,
            // a card's own two included. Marks between the words are kept: "Look, a man" and "Look
            // a man" count as different.
            QVERIFY2(!openings.contains(opening),
                     qPrintable(QStringLiteral("%1 opens like %2").arg(where, openings.value(opening))));
            openings.insert(opening, name);
        }
    }
}

void TestTarotCatalogue::stockPhrasesAbsent_data()
{
    QTest::addColumn<QString>("phrase");
    for (const char *phrase :
         {"the only way is up", "rose-tinted", "comfort zone", "rock bottom", "go for it", "slow and steady",
          "a chapter of your life", "joy, warmth and success", "what you set in motion", "than you think"})
        QTest::newRow(phrase) << QString::fromLatin1(phrase);
}

void TestTarotCatalogue::stockPhrasesAbsent()
{
    QFETCH(QString, phrase);
    mod::Load_Tarot_Cards();
    for (int i = 0; i < kCardCount; ++i) {
        for (const QString &text : {mod::CardDesc[i], mod::CardReverseDesc[i]})
            QVERIFY2(!text.contains(phrase, Qt::CaseInsensitive),
                     qPrintable(catalogueName(i) + QStringLiteral(": ") + text));
    }
}

void TestTarotCatalogue::parseCardTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index"); // the card to look at
    QTest::addColumn<QString>("upright");
    QTest::addColumn<QString>("reversed");
    QTest::addColumn<int>("filled"); // cards with any text

    QTest::newRow("empty input") << QString() << 0 << QString() << QString() << 0;
    // Shows that a line starting with # is passed over and that the spaces around a text are
    // trimmed.
    QTest::newRow("one block") << "# note\n=== 6 The Fool\nupright:  Go.  \nreversed: Wait.\n"
                               << 6 << "Go."
                               << "Wait." << 1;
    QTest::newRow("CR LF endings") << "=== 6 The Fool\r\nupright: Go.\r\nreversed: Wait.\r\n"
                                   << 6 << "Go."
                                   << "Wait." << 1;
    // Index and name must agree. Card 6 is The Fool, so this heading is refused and the lines
    // under it go to no card, neither 6 nor The Magician.
    QTest::newRow("name of another card") << "=== 6 The Magician\nupright: Go.\nreversed: Wait.\n"
                                          << 6 << QString() << QString() << 0;
    QTest::newRow("no name") << "=== 0\nupright: Go.\n" << 0 << QString() << QString() << 0;
    // 78 is the card count, hence the first index beyond the last card.
    QTest::newRow("index past the end") << "=== 78 Death\nupright: Go.\n" << 0 << QString() << QString() << 0;
    QTest::newRow("negative index") << "=== -1 Death\nupright: Go.\n" << 0 << QString() << QString() << 0;
    QTest::newRow("index not a number") << "=== x Death\nupright: Go.\n" << 0 << QString() << QString() << 0;
    // Each block has one text only. The missing one stays empty and is not taken from the next
    // block, and both half-filled cards count, hence 2.
    QTest::newRow("missing reversed") << "=== 0 Death\nupright: Go.\n=== 1 The Hermit\nreversed: Wait.\n"
                                      << 0 << "Go." << QString() << 2;
    // The second block is dropped whole: "Late." does not even fill the reversed text that the
    // first block left empty.
    QTest::newRow("first block wins")
        << "=== 0 Death\nupright: First.\n=== 0 Death\nupright: Second.\nreversed: Late.\n"
        << 0 << "First." << QString() << 1;
    // A refused heading still ends the block before it; otherwise the second stray line would
    // become card 0's reversed text.
    QTest::newRow("lines after a skipped block stay out")
        << "=== 0 Death\nupright: Go.\n=== 99 Nothing\nupright: Stray.\nreversed: Stray.\n"
        << 0 << "Go." << QString() << 1;
    QTest::newRow("lines before any block") << "upright: Stray.\n=== 0 Death\nreversed: Wait.\n"
                                            << 0 << QString() << "Wait." << 1;
}

void TestTarotCatalogue::parseCardTexts()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, upright);
    QFETCH(QString, reversed);
    QFETCH(int, filled);

    const CardTexts texts = hexaloom::tarot::parseCardTexts(text);
    // Rows whose heading is refused look at card 0 or at the card wrongly named, which must stay
    // empty; the count below then shows that no other card took the text.
    QCOMPARE(texts[index].description, upright);
    QCOMPARE(texts[index].reverseDescription, reversed);
    int count = 0;
    // A card counts as filled when either of its texts is there.
    for (const CardText &card : texts)
        count += card.description.isEmpty() && card.reverseDescription.isEmpty() ? 0 : 1;
    QCOMPARE(count, filled);
}

void TestTarotCatalogue::parseTruncatedAndGarbage()
{
    QFile file(QStringLiteral(":/data/tarot/cards.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString whole = QString::fromUtf8(file.readAll());

    // Cut off just after card 40's heading: the cards before it are whole, the rest empty.
    const qsizetype cut = whole.indexOf(QStringLiteral("upright:"), whole.indexOf(QStringLiteral("=== 40 ")));
    // If the heading or the text after it is not found, the position is -1, and left(-1) would
    // return the whole file instead of a part.
    QVERIFY(cut > 0);
    const CardTexts half = hexaloom::tarot::parseCardTexts(whole.left(cut));
    QCOMPARE(half[39].reverseDescription, cardTexts()[39].reverseDescription);
    // Card 40's heading is still in the part that was kept, so this shows that a heading without
    // lines leaves its card empty.
    QVERIFY(half[40].description.isEmpty());
    QVERIFY(half[77].description.isEmpty());

    // The fixed seed gives the same noise on every run, so a failure can be repeated. The upper
    // bound is exclusive and lies below the surrogates, and the lower one leaves out the null
    // character, so each code is a whole character.
    QRandomGenerator random(7);
    QString noise;
    for (int i = 0; i < 20000; ++i)
        noise.append(QChar(char16_t(random.bounded(1, 0xD7FF))));
    for (const CardText &card : hexaloom::tarot::parseCardTexts(noise))
        QVERIFY(card.description.isEmpty() && card.reverseDescription.isEmpty());
}

// No window or drawing is involved, so the tests run without a GUI application or a display.
QTEST_GUILESS_MAIN(TestTarotCatalogue)
#include "tst_tarotcatalogue.moc"
