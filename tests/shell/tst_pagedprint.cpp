// Printing a job part by part: each part from a new page, a part without text
// on none; into a PDF file whole or not at all, so that a full disk or a stop
// keeps the file that was there.
#include "PagedPrint.h"
#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QTemporaryDir>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

QPageLayout a4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

PrintJob jobOf(const QStringList &parts)
{
    return PrintJob{QStringLiteral("Test"), int(parts.size()), [parts](int part) { return parts.at(part); }};
}

QString paragraphs(int count)
{
    QString html;
    for (int i = 0; i < count; ++i)
        html += QStringLiteral("<p>Paragraph %1 of a long reading.</p>").arg(i);
    return html;
}

int pagesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    return pdf.startsWith("%PDF") ? int(pdf.count("/Type /Page") - pdf.count("/Type /Pages")) : -1;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPagedPrint : public QObject {
    Q_OBJECT

private slots:
    void eachPartBeginsAPage_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("pages");
        QTest::newRow("one part") << QStringList{QStringLiteral("<h1>One</h1>")} << 1;
        QTest::newRow("three short parts")
            << QStringList{QStringLiteral("<p>1</p>"), QStringLiteral("<p>2</p>"), QStringLiteral("<p>3</p>")} << 3;
        // 300 paragraphs run over several pages; the next part begins a page of its own.
        QTest::newRow("a long part, then a short one")
            << QStringList{paragraphs(300), QStringLiteral("<p>short</p>")} << -1;
        QTest::newRow("a part without text takes no page")
            << QStringList{QString(), QStringLiteral("<p>2</p>"), QString()} << 1;
    }

    void eachPartBeginsAPage()
    {
        QFETCH(QStringList, parts);
        QFETCH(int, pages);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("job.pdf"));
        QCOMPARE(printToPdf(jobOf(parts), pdf, a4()).outcome, PrintOutcome::Printed);
        if (pages > 0) {
            QCOMPARE(pagesOf(pdf), pages);
        } else {
            QVERIFY2(pagesOf(pdf) >= 4, qPrintable(QString::number(pagesOf(pdf))));
            // The long part alone, for comparison: the short one adds exactly its page.
            const QString alone = folder.filePath(QStringLiteral("alone.pdf"));
            printToPdf(jobOf({parts.first()}), alone, a4());
            QCOMPARE(pagesOf(pdf), pagesOf(alone) + 1);
        }
    }

    void aFullDiskOrAStopKeepsTheEarlierFile_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("full disk") << true << false;
        QTest::newRow("read-only folder") << false << true;
        QTest::newRow("stopped after two parts") << false << false;
    }

    void aFullDiskOrAStopKeepsTheEarlierFile()
    {
        QFETCH(bool, fullDisk);
        QFETCH(bool, readOnly);
        QTemporaryDir folder;
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther));
        const QString pdf = folder.filePath(QStringLiteral("journal.pdf"));
        QFile earlier(pdf);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("%PDF-1.4 printed last week");
        earlier.close();

        QList<int> asked;
        const PrintProgress goOn = [&asked](int done) {
            asked << done;
            return done < 2;
        };
        const PrintJob job =
            jobOf({QStringLiteral("<p>1</p>"), QStringLiteral("<p>2</p>"), QStringLiteral("<p>3</p>")});
        PrintResult result;
        if (fullDisk) {
            FileSizeLimit full(0);
            result = printToPdf(job, pdf, a4());
        } else if (readOnly) {
            WriteProtectedFolder locked(folder.path());
            if (locked.writable())
                QSKIP("this system writes where modes say no");
            result = printToPdf(job, pdf, a4());
        } else {
            result = printToPdf(job, pdf, a4(), goOn);
        }
        if (readOnly)
            QCOMPARE(result.reason, QStringLiteral("\"%1\" could not be written: there is no permission to write there")
                                        .arg(QDir::toNativeSeparators(pdf)));
        if (fullDisk || readOnly) {
            QCOMPARE(result.outcome, PrintOutcome::Failed);
            // Plain words that name the file.
            QVERIFY2(result.reason.startsWith(
                         QStringLiteral("\"%1\" could not be written: ").arg(QDir::toNativeSeparators(pdf))),
                     qPrintable(result.reason));
        } else {
            QCOMPARE(result.outcome, PrintOutcome::Cancelled);
            QCOMPARE(asked, (QList<int>{0, 1, 2}));
        }
        QCOMPARE(bytesOf(pdf), QByteArray("%PDF-1.4 printed last week"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("journal.pdf")});
    }
};

QTEST_MAIN(TestPagedPrint)
#include "tst_pagedprint.moc"
