// Readings exported as Markdown and as a printable HTML document.
#include "JournalSamples.h"
#include "ReadingExport.h"
#include "ReadingKinds.h"

#include <QDir>
#include <QFile>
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
    return {samples::iching(), samples::tarot(), samples::astrology(), samples::numerology()};
}

Reading hostile()
{
    Reading r = samples::iching();
    r.name = QStringLiteral("<script>alert(\"x\")</script> & Co");
    r.question = QStringLiteral("[click](javascript:alert(1)) <img src=x onerror=alert(1)>");
    r.notes = QStringLiteral("# Not a heading\n- not a list\n1. not numbered\n**not bold** `code` <b>x</b> ~~y~~\n"
                             "![picture](http://example.invalid/p.png)\n\nA second paragraph.");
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
        if (expected.isEmpty() || made.toUtf8() != expected) {
            const QString out = QCoreApplication::applicationDirPath() + QStringLiteral("/journal-export/") + name;
            QDir().mkpath(QFileInfo(out).absolutePath());
            QFile actual(out);
            if (actual.open(QIODevice::WriteOnly))
                actual.write(made.toUtf8());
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
        QTest::newRow("past midnight locally")
            << QDateTime(QDate(2026, 12, 31), QTime(23, 15), Qt::UTC) << QStringLiteral("1 January 2027, 00:15");
        QTest::newRow("no time") << QDateTime() << QString();
    }

    void shownTimeIsLocal()
    {
        QFETCH(QDateTime, utc);
        QFETCH(QString, shown);
        QCOMPARE(shownTime(utc), shown);
    }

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

    void userTextCannotBecomeHtml()
    {
        const QString html = toHtml(hostile(), {{QStringLiteral("<h1>Heading</h1>"), QStringLiteral("<i>text</i>")}});
        for (const char *raw : {"<script", "<img", "<b>", "<i>", "<h1>Heading"})
            QVERIFY2(!html.contains(QLatin1String(raw)), raw);
        for (const char *escaped :
             {"&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; Co", "&lt;img src=x onerror=alert(1)&gt;",
              "&lt;b&gt;x&lt;/b&gt;", "&lt;h1&gt;Heading&lt;/h1&gt;", "&lt;i&gt;text&lt;/i&gt;"})
            QVERIFY2(html.contains(QLatin1String(escaped)), escaped);
    }

    void userTextCannotBecomeMarkdown()
    {
        const QString md = toMarkdown(hostile());
        for (const char *escaped :
             {"\\<script\\>alert(\"x\")\\</script\\> \\& Co", "\\[click\\](javascript:alert(1))", "\\# Not a heading",
              "\\- not a list", "1\\. not numbered", "\\*\\*not bold\\*\\* \\`code\\` \\<b\\>x\\</b\\> \\~\\~y\\~\\~",
              "\\!\\[picture\\](http://example.invalid/p.png)"})
            QVERIFY2(md.contains(QLatin1String(escaped)), escaped);
        // The notes keep their lines and their two paragraphs.
        QVERIFY(md.contains(QLatin1String("\\# Not a heading\\\n\\- not a list\\\n")));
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
        QCOMPARE(toHtml(samples::iching()).count(QLatin1String("class=\"next\"")), 0);
    }
};

QTEST_GUILESS_MAIN(TestJournalExport)
#include "tst_journalexport.moc"
