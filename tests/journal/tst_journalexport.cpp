// Readings exported as Markdown and as a printable HTML document.
#include "HexagramNames.h"
#include "HexagramTable.h"
#include "JournalSamples.h"
#include "ReadingExport.h"
#include "ReadingKinds.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <ctime>

using namespace hexaloom::journal;
namespace samples = journalsamples;

namespace {

// Texts as a window would hand them in: stand-ins with the shape of the real ones
// (lines joined with CR LF, a card's two meanings), not the content itself.
ReadingText ichingText()
{
    return {{QStringLiteral("The Judgement"),
             QStringLiteral("First line of the judgement, as the window showed it.\r\nIts second line.")},
            {QStringLiteral("The Image"), QStringLiteral("First line of the image.\r\nIts second line.")},
            {QStringLiteral("Changing Lines"), QStringLiteral("Line 2 Changed\r\nLine 5 Changed")}};
}

ReadingText tarotText()
{
    // The two meanings of a card are parted by a bare LF, while the I Ching text uses CR LF, so
    // the fixture exports take in both kinds of line ending.
    return {{QStringLiteral("The Judgement"), QStringLiteral("A judgement of one line.")},
            {QStringLiteral("The Magician"), QStringLiteral("Description: the first card's upright meaning.\n"
                                                            "Reverse Description: its reversed meaning.")},
            {QStringLiteral("Ace of Swords"), QStringLiteral("Description: the second card's upright meaning.\n"
                                                             "Reverse Description: its reversed meaning.")},
            {QStringLiteral("Knight of Swords"), QStringLiteral("Description: the third card's upright meaning.\n"
                                                                "Reverse Description: its reversed meaning.")}};
}

ReadingText textFor(const Reading &reading)
{
    if (reading.program == samples::kIChing)
        return ichingText();
    if (reading.program == samples::kTarot)
        return tarotText();
    // The others as their programs make them: the astrology's whole cycle, the numerology's results.
    return readingText(reading);
}

QList<Reading> allFour()
{
    // The order is part of what journal.md and journal.html hold, and the number of readings
    // decides the page breaks counted in theHtmlStandsAloneForPrinting().
    return {samples::iching(), samples::tarot(), samples::astrology(), samples::numerology()};
}

Reading hostile()
{
    // Starts from an ordinary sample and replaces only the name, question and notes, so the rest
    // of the reading exports as usual.
    Reading r = samples::iching();
    r.name = QStringLiteral("<script>alert(\"x\")</script> & Co");
    r.question = QStringLiteral("[click](javascript:alert(1)) <img src=x onerror=alert(1)>");
    // The first three marks stand at the start of a line, where Markdown would act on them; single
    // line ends and one blank line let the test tell lines from paragraphs.
    r.notes = QStringLiteral("# Not a heading\n- not a list\n1. not numbered\n**not bold** `code` <b>x</b> ~~y~~\n"
                             "![picture](http://example.invalid/p.png)\n\nA second paragraph.");
    return r;
}

// Every place in a document where hexagram `number` is named some other way than
// its one form ("41 損 Sǔn, Decrease"), each as the text that starts there. A
// name is the number as a word followed by a space and a Chinese character, the
// first word of the table's title after its number ("41 Sun"), the English name's
// first word or the pinyin's first syllable; "line 2 changed" or "2 and 5" name none.
QStringList otherNames(const QString &document, int number)
{
    const hexaloom::core::HexagramName *name = hexaloom::core::findHexagramNumber(number);
    if (!name)
        return {QStringLiteral("no name for %1").arg(number)};
    const QString shown = hexaloom::core::hexagramDisplayName(*name);
    QString romanised;
    for (const hexaloom::core::Hexagram &row : hexaloom::core::hexagramTable()) {
        if (hexaloom::core::titleNumber(row.title) == number)
            romanised = row.title.section(QLatin1Char(' '), 1, 1);
    }
    const QStringList words{romanised, name->english.section(QLatin1Char(' '), 0, 0),
                            name->pinyin.section(QLatin1Char(' '), 0, 0)};
    QStringList found;
    const QRegularExpression mention(QStringLiteral("(?<![\\w.:])%1 ").arg(number));
    for (auto match = mention.globalMatch(document); match.hasNext();) {
        const QStringView rest = QStringView(document).mid(match.next().capturedStart());
        const QStringView after = rest.mid(QString::number(number).size() + 1);
        bool names = !after.isEmpty() && after.at(0).script() == QChar::Script_Han;
        for (const QString &word : words) {
            if (after.startsWith(word) && (after.size() == word.size() || !after.at(word.size()).isLetterOrNumber()))
                names = true;
        }
        if (names && !rest.startsWith(shown))
            found << rest.left(shown.size()).toString().section(QLatin1Char('\n'), 0, 0);
    }
    return found;
}

QString fixtureText(const QString &name)
{
    QFile file(QStringLiteral(HEXALOOM_JOURNAL_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A Tarot reading of the Caldron, unchanging, with its two cards.
Reading tarotOfTheCaldron()
{
    Reading r = samples::ichingOf(50);
    r.program = samples::kTarot;
    hexaloom::tarot::setReadingCards(r, {{4, QStringLiteral("Strength")}, {61, QStringLiteral("King of Cups")}});
    return r;
}

} // namespace

class TestJournalExport : public QObject {
    Q_OBJECT

private:
    // Compares with the fixture; a difference leaves the text made beside the test
    // binary, to be read with diff.
    void compareWithFixture(const QString &name, const QString &made)
    {
        QFile fixture(QStringLiteral(HEXALOOM_JOURNAL_FIXTURES "/") + name);
        const QByteArray expected = fixture.open(QIODevice::ReadOnly) ? fixture.readAll() : QByteArray();
        // A fixture that is missing or cannot be read gives an empty array, and that fails even
        // when the export is empty too. The comparison is by UTF-8 bytes, so line endings count.
        if (expected.isEmpty() || made.toUtf8() != expected) {
            const QString out = QCoreApplication::applicationDirPath() + QStringLiteral("/journal-export/") + name;
            QDir().mkpath(QFileInfo(out).absolutePath());
            QFile actual(out);
            if (actual.open(QIODevice::WriteOnly))
                actual.write(made.toUtf8());
            // QFAIL returns from this helper only, not from the test that called it, so the call
            // should stay the last step of a test.
            QFAIL(qPrintable(QStringLiteral("%1 differs; what was made is in %2").arg(fixture.fileName(), out)));
        }
    }

private slots:
    void initTestCase()
    {
        samples::registerProgramKinds();
        // Central European time, written out so that no time zone files are needed:
        // the exports show local time, an hour or two after the UTC kept.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
    }

    void shownTimeIsLocal_data()
    {
        QTest::addColumn<QDateTime>("utc");
        QTest::addColumn<QString>("shown");
        QTest::newRow("winter, one hour on")
            << QDateTime(QDate(2026, 12, 16), QTime(14, 30), Qt::UTC) << QStringLiteral("16 December 2026, 15:30");
        QTest::newRow("summer, two hours on")
            << QDateTime(QDate(2026, 7, 1), QTime(10, 0), Qt::UTC) << QStringLiteral("1 July 2026, 12:00");
        // 23:15 UTC plus one hour is 00:15 on the next day, so the day, month and year must all
        // change with the hour.
        QTest::newRow("past midnight locally")
            << QDateTime(QDate(2026, 12, 31), QTime(23, 15), Qt::UTC) << QStringLiteral("1 January 2027, 00:15");
        // An invalid time must give an empty string.
        QTest::newRow("no time") << QDateTime() << QString();
    }

    void shownTimeIsLocal()
    {
        QFETCH(QDateTime, utc);
        QFETCH(QString, shown);
        QCOMPARE(shownTime(utc), shown);
    }

    // The exports are made while the rows are built; the test itself only compares each finished
    // text with the fixture named beside it.
    void exportsMatchTheFixtures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("made");
        QTest::newRow("I Ching, Markdown") << "iching.md" << toMarkdown(samples::iching(), ichingText());
        QTest::newRow("I Ching, HTML") << "iching.html" << toHtml(samples::iching(), ichingText());
        QTest::newRow("Tarot, Markdown") << "tarot.md" << toMarkdown(samples::tarot(), tarotText());
        QTest::newRow("Tarot, HTML") << "tarot.html" << toHtml(samples::tarot(), tarotText());
        QTest::newRow("four readings, Markdown") << "journal.md" << toMarkdown(allFour(), textFor);
        QTest::newRow("four readings, HTML") << "journal.html" << toHtml(allFour(), textFor);
    }

    void exportsMatchTheFixtures()
    {
        QFETCH(QString, name);
        QFETCH(QString, made);
        compareWithFixture(name, made);
    }

    // The exports, the journal window's and the full reading's texts name each
    // hexagram in one form, never by the reading window's romanised title.
    void everyDocumentNamesAHexagramOneWay_data()
    {
        QTest::addColumn<QString>("document");
        for (const char *name :
             {"journal.md", "journal.html", "iching.md", "iching.html", "tarot.md", "tarot.html", "window-iching.md",
              "window-iching.html", "fullreading-1-2.txt", "fullreading-41-42.txt"})
            QTest::newRow(name) << fixtureText(QLatin1String(name));
        const Reading iching = samples::iching();
        QTest::newRow("41 to 42 in full, Markdown") << toMarkdown(iching, readingText(iching));
        QTest::newRow("41 to 42 in full, HTML") << toHtml(iching, readingText(iching));
        const Reading caldron = tarotOfTheCaldron();
        QTest::newRow("the Caldron's Tarot in full, Markdown") << toMarkdown(caldron, readingText(caldron));
    }

    void everyDocumentNamesAHexagramOneWay()
    {
        QFETCH(QString, document);
        QVERIFY(!document.isEmpty());
        QStringList found;
        for (int number = 1; number <= 64; ++number) {
            found << otherNames(document, number);
            for (const hexaloom::core::Hexagram &row : hexaloom::core::hexagramTable()) {
                if (hexaloom::core::titleNumber(row.title) == number && document.contains(row.title))
                    found << row.title;
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));
        // And names some.
        QVERIFY(document.contains(QRegularExpression(QStringLiteral("\\d+ \\p{Han}+ \\S.*, \\S"))));
    }

    void userTextCannotBecomeHtml()
    {
        // The section's title and body carry tags as well, so the text from a window is checked
        // along with the reading's own fields.
        const QString html = toHtml(hostile(), {{QStringLiteral("<h1>Heading</h1>"), QStringLiteral("<i>text</i>")}});
        // "<h1>Heading" is searched for rather than "<h1>" alone, so a heading of the page's own
        // does not fail the test.
        for (const char *raw : {"<script", "<img", "<b>", "<i>", "<h1>Heading"})
            QVERIFY2(!html.contains(QLatin1String(raw)), raw);
        // The search above would also pass if the text were simply dropped; this one shows that it
        // is still there, in escaped form.
        for (const char *escaped :
             {"&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; Co", "&lt;img src=x onerror=alert(1)&gt;",
              "&lt;b&gt;x&lt;/b&gt;", "&lt;h1&gt;Heading&lt;/h1&gt;", "&lt;i&gt;text&lt;/i&gt;"})
            QVERIFY2(html.contains(QLatin1String(escaped)), escaped);
    }

    void userTextCannotBecomeMarkdown()
    {
        const QString md = toMarkdown(hostile());
        // Each doubled backslash here is a single one in the export. The brackets of a link are
        // escaped but its parentheses are not, since without the brackets they are plain text.
        for (const char *escaped :
             {"\\<script\\>alert(\"x\")\\</script\\> \\& Co", "\\[click\\](javascript:alert(1))", "\\# Not a heading",
              "\\- not a list", "1\\. not numbered", "\\*\\*not bold\\*\\* \\`code\\` \\<b\\>x\\</b\\> \\~\\~y\\~\\~",
              "\\!\\[picture\\](http://example.invalid/p.png)"})
            QVERIFY2(md.contains(QLatin1String(escaped)), escaped);
        // The notes keep their lines and their two paragraphs.
        QVERIFY(md.contains(QLatin1String("\\# Not a heading\\\n\\- not a list\\\n")));
        // The blank line between paragraphs stays bare, whereas a single line end inside a
        // paragraph gets a backslash before it, Markdown's hard line break.
        QVERIFY(md.contains(QLatin1String("\\!\\[picture\\](http://example.invalid/p.png)\n\nA second paragraph.")));
    }

    void theHtmlStandsAloneForPrinting()
    {
        const QString html = toHtml(allFour(), textFor);
        QVERIFY(html.startsWith(QLatin1String("<!DOCTYPE html>\n<html lang=\"en\">")));
        QVERIFY(html.endsWith(QLatin1String("</html>\n")));
        QVERIFY(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
        // Nothing fetched from elsewhere: no links, pictures, scripts or imported styles.
        for (const char *outside : {"http", "src=", "href", "url(", "@import", "<link", "<script"})
            QVERIFY2(!html.contains(QLatin1String(outside)), outside);
        // Each reading after the first starts a new page.
        QCOMPARE(html.count(QLatin1String("class=\"next\"")), 3);
        // A reading exported alone has none before it, so it must not ask for a new page.
        QCOMPARE(toHtml(samples::iching()).count(QLatin1String("class=\"next\"")), 0);
    }
};

// Gives the test a QCoreApplication, which applicationDirPath() in compareWithFixture() relies on,
// without needing a display.
QTEST_GUILESS_MAIN(TestJournalExport)
#include "tst_journalexport.moc"
