/*
 * Checks NameReading from the outside: how it classes the numbers 1 to 81, and what it reports for
 * a first, middle and last name. Most cases are table rows holding three names, the seven numbers
 * expected from them and the nine result lines, compared by exact text. The remaining tests reuse
 * one object for several readings, to catch state carried over, and feed in names so long that
 * narrow integers would overflow. The suggestion strings at the top are shared by the rows and by
 * the reuse test, so a change to one shifts many expectations at once.
 */
#include "NameReading.h"

#include <QtTest>

using namespace hexaloom::numerology;

namespace {

// The leading space is part of the expected text. ForFirst and ForMiddle already end in a space,
// so a joined line has two spaces before the 1, and exact comparison fails if either one is
// dropped.
const QString Up16 = QStringLiteral(" 1 3 5 6 7 8 11 13 15 16 17 18 21 23 24 25");
// Built from Up16, so it must stay below it: globals in one source file are initialised in the
// order they are written. The rows expect this longer list when a middle name is given and some
// verdict is not Lucky.
const QString Up39 = Up16 + QStringLiteral(" 29 31 32 33 35 37 39");
// Expected on its own, with nothing after it, when a middle name is given and all seven verdicts
// are Lucky.
const QString ForFirst = QStringLiteral("Probable Lucky Number for First Name are ");
const QString ForMiddle = QStringLiteral("Probable Lucky Number for Middle Name are ");

using Numbers = QList<qint64>;

// Copies the numbers into a QList so that one QCOMPARE can check all seven against a row. The
// order is first, middle, last, first + 1, first + last, middle + last, and the sum of all three.
QList<qint64> numbersOf(const NameReading &reading)
{
    return QList<qint64>(reading.intNameNumbers.begin(), reading.intNameNumbers.end());
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name without that ending. A new test has to be declared under private
// slots or it will not run.
class TestNameReading : public QObject {
    Q_OBJECT

private slots:
    void everyNumberHasOneClass();
    void verdictsOutsideTheTable_data();
    void verdictsOutsideTheTable();
    void readings_data();
    void readings();
    void secondReadingKeepsNothingOfTheFirst();
    void longPastedNamesDoNotWrap();
};

void TestNameReading::everyNumberHasOneClass()
{
    // is_sorted accepts equal neighbours, so a number repeated within a table gets past these
    // three checks and is caught by the counting below.
    QVERIFY(std::is_sorted(NameReading::intLuckyNumbers.begin(), NameReading::intLuckyNumbers.end()));
    QVERIFY(
        std::is_sorted(NameReading::intModeratelyLuckyNumbers.begin(), NameReading::intModeratelyLuckyNumbers.end()));
    QVERIFY(std::is_sorted(NameReading::intNotVeryLuckyNumbers.begin(), NameReading::intNotVeryLuckyNumbers.end()));

    // One counter for each number, with 82 slots so that 81 is a valid index. After the three
    // loops a count of 0 means a number has no class, and 2 means it is repeated or sits in two
    // tables.
    int seen[82] = {};
    for (int n : NameReading::intLuckyNumbers)
        ++seen[n];
    for (int n : NameReading::intModeratelyLuckyNumbers)
        ++seen[n];
    for (int n : NameReading::intNotVeryLuckyNumbers)
        ++seen[n];
    // Zero must stay out of the tables because it is the number of an absent middle name, which
    // has no verdict.
    QCOMPARE(seen[0], 0);
    for (int n = 1; n <= 81; ++n)
        QVERIFY2(seen[n] == 1, qPrintable(QStringLiteral("%1 is classed %2 times").arg(n).arg(seen[n])));

    // Counting shows that the tables do not overlap, but not that verdictFor gives each one its
    // right wording. These samples tie each table's text to known numbers, including both ends of
    // the range, 1 and 81.
    QCOMPARE(NameReading::verdictFor(1), QStringLiteral("Lucky"));
    QCOMPARE(NameReading::verdictFor(81), QStringLiteral("Lucky"));
    QCOMPARE(NameReading::verdictFor(38), QStringLiteral("Moderately Lucky"));
    QCOMPARE(NameReading::verdictFor(78), QStringLiteral("Moderately Lucky"));
    QCOMPARE(NameReading::verdictFor(2), QStringLiteral("Not Very Lucky"));
    QCOMPARE(NameReading::verdictFor(80), QStringLiteral("Not Very Lucky"));
}

void TestNameReading::verdictsOutsideTheTable_data()
{
    // The column type must match both the streamed values and the QFETCH type exactly. That is why
    // the rows below wrap their values in qint64: a plain 0 would be an int and Qt Test would
    // reject it.
    QTest::addColumn<qint64>("number");
    QTest::newRow("zero") << qint64(0);
    QTest::newRow("82") << qint64(82);
    QTest::newRow("negative") << qint64(-5);
    // 65541 cut down to 16 bits is 5, which is a lucky number, so a narrowing parameter or cast in
    // the lookup would show up here as a verdict.
    QTest::newRow("just past 16 bits") << qint64(65536 + 5);
}

void TestNameReading::verdictsOutsideTheTable()
{
    QFETCH(qint64, number);
    // A null and an empty QString compare equal, so this asks for no text and does not tell the
    // two apart.
    QCOMPARE(NameReading::verdictFor(number), QString());
}

void TestNameReading::readings_data()
{
    // Each row must stream its values in this column order. The names can be plain literals
    // because Qt Test turns a const char pointer into a QString.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<Numbers>("numbers");
    QTest::addColumn<QStringList>("lines");

    // With lengths 4, 0 and 5 the sums are 4 + 1 = 5, 4 + 5 = 9, 0 + 5 = 5 and 4 + 0 + 5 = 9. The
    // absent middle name still counts as 0 in the sums, and both suggestion lines carry the
    // shorter list.
    QTest::newRow("no middle name (Abcd Efghi)")
        << "Abcd"
        << ""
        << "Efghi" << Numbers{4, 0, 5, 5, 9, 5, 9}
        << QStringList{"First Name is ABCD Not Very Lucky",
                       "Middle Name is Absent",
                       "Last Name is EFGHI Lucky",
                       "First Name + 1 is Lucky",
                       "First Name + Last Name is Not Very Lucky",
                       "Middle Name + Last Name is Lucky",
                       "First Name + Middle Name + Last Name is Not Very Lucky",
                       ForFirst + Up16,
                       ForMiddle + Up16};

    // With a middle name present, suggestions are made for the first name alone, from the longer
    // list, and the ninth line is empty rather than missing, so the line count stays the same.
    QTest::newRow("middle name given (Abc Defgh Ijklmno)")
        << "Abc"
        << "Defgh"
        << "Ijklmno" << Numbers{3, 5, 7, 4, 10, 12, 15}
        << QStringList{"First Name is ABC Lucky",
                       "Middle Name is DEFGH Lucky",
                       "Last Name is IJKLMNO Lucky",
                       "First Name + 1 is Not Very Lucky",
                       "First Name + Last Name is Not Very Lucky",
                       "Middle Name + Last Name is Not Very Lucky",
                       "First Name + Middle Name + Last Name is Lucky",
                       ForFirst + Up39,
                       QString()};

    // The sums are 6, 8, 6 and 11, all lucky like 5 and 3 themselves. With nothing to improve, the
    // eighth line keeps its heading but lists no numbers.
    QTest::newRow("all lucky (5, 3, 3)") << "Abcde"
                                         << "Fgh"
                                         << "Ijk" << Numbers{5, 3, 3, 6, 8, 6, 11}
                                         << QStringList{"First Name is ABCDE Lucky",
                                                        "Middle Name is FGH Lucky",
                                                        "Last Name is IJK Lucky",
                                                        "First Name + 1 is Lucky",
                                                        "First Name + Last Name is Lucky",
                                                        "Middle Name + Last Name is Lucky",
                                                        "First Name + Middle Name + Last Name is Lucky",
                                                        ForFirst,
                                                        QString()};

    // The absent middle name has no verdict, so suggestions come even when
    // every other number is lucky.
    QTest::newRow("no middle name, the rest lucky") << "Abcde"
                                                    << ""
                                                    << "Fgh" << Numbers{5, 0, 3, 6, 8, 3, 8}
                                                    << QStringList{"First Name is ABCDE Lucky",
                                                                   "Middle Name is Absent",
                                                                   "Last Name is FGH Lucky",
                                                                   "First Name + 1 is Lucky",
                                                                   "First Name + Last Name is Lucky",
                                                                   "Middle Name + Last Name is Lucky",
                                                                   "First Name + Middle Name + Last Name is Lucky",
                                                                   ForFirst + Up16,
                                                                   ForMiddle + Up16};

    // 40 + 40 + 2 = 82 is one past the last classed number. Its line therefore ends right after
    // "is ", and that trailing space is part of the expected text.
    const QString forty(40, QLatin1Char('x'));
    QTest::newRow("sum above 81 has no verdict") << forty << forty << "Yz" << Numbers{40, 40, 2, 41, 42, 42, 82}
                                                 << QStringList{"First Name is " + forty.toUpper() + " Not Very Lucky",
                                                                "Middle Name is " + forty.toUpper() + " Not Very Lucky",
                                                                "Last Name is YZ Not Very Lucky",
                                                                "First Name + 1 is Lucky",
                                                                "First Name + Last Name is Not Very Lucky",
                                                                "Middle Name + Last Name is Not Very Lucky",
                                                                "First Name + Middle Name + Last Name is ",
                                                                ForFirst + Up39,
                                                                QString()};

    // 38 is Moderately Lucky, and 38 + 13 = 51 is too, so this row covers the third wording both
    // for a single name and for sums.
    const QString thirtyEight(38, QLatin1Char('m'));
    QTest::newRow("moderately lucky") << thirtyEight << ""
                                      << "Abcdefghijklm" << Numbers{38, 0, 13, 39, 51, 13, 51}
                                      << QStringList{"First Name is " + thirtyEight.toUpper() + " Moderately Lucky",
                                                     "Middle Name is Absent",
                                                     "Last Name is ABCDEFGHIJKLM Lucky",
                                                     "First Name + 1 is Lucky",
                                                     "First Name + Last Name is Moderately Lucky",
                                                     "Middle Name + Last Name is Lucky",
                                                     "First Name + Middle Name + Last Name is Moderately Lucky",
                                                     ForFirst + Up16,
                                                     ForMiddle + Up16};

    // Same expectations as the Abc Defgh Ijklmno row: the outer spaces must affect neither the
    // counts nor the names shown.
    QTest::newRow("spaces at both ends are trimmed") << "  Abc  "
                                                     << " Defgh "
                                                     << "   Ijklmno" << Numbers{3, 5, 7, 4, 10, 12, 15}
                                                     << QStringList{"First Name is ABC Lucky",
                                                                    "Middle Name is DEFGH Lucky",
                                                                    "Last Name is IJKLMNO Lucky",
                                                                    "First Name + 1 is Not Very Lucky",
                                                                    "First Name + Last Name is Not Very Lucky",
                                                                    "Middle Name + Last Name is Not Very Lucky",
                                                                    "First Name + Middle Name + Last Name is Lucky",
                                                                    ForFirst + Up39,
                                                                    QString()};

    // Four spaces trim down to nothing, so the middle name must be treated as absent and not as a
    // name of length 4. The results equal those of the first row.
    QTest::newRow("pasted spaces only: middle name absent")
        << "Abcd"
        << "    "
        << "Efghi" << Numbers{4, 0, 5, 5, 9, 5, 9}
        << QStringList{"First Name is ABCD Not Very Lucky",
                       "Middle Name is Absent",
                       "Last Name is EFGHI Lucky",
                       "First Name + 1 is Lucky",
                       "First Name + Last Name is Not Very Lucky",
                       "Middle Name + Last Name is Lucky",
                       "First Name + Middle Name + Last Name is Not Very Lucky",
                       ForFirst + Up16,
                       ForMiddle + Up16};

    // "mary ann" counts as 8: seven letters and the space between them. Trimming must not touch
    // that inner space, or the first number would be 7 and three of the sums would change.
    QTest::newRow("lower case shown in capitals, inner space counts")
        << "mary ann"
        << "defgh"
        << "ijklmno" << Numbers{8, 5, 7, 9, 15, 12, 20}
        << QStringList{"First Name is MARY ANN Lucky",
                       "Middle Name is DEFGH Lucky",
                       "Last Name is IJKLMNO Lucky",
                       "First Name + 1 is Not Very Lucky",
                       "First Name + Last Name is Lucky",
                       "Middle Name + Last Name is Not Very Lucky",
                       "First Name + Middle Name + Last Name is Not Very Lucky",
                       ForFirst + Up39,
                       QString()};

    // A character outside the basic plane is one character, not two.
    QTest::newRow("pasted character beyond the basic plane")
        << QStringLiteral("Ab\U0001D11E") << ""
        << "Efghi" << Numbers{3, 0, 5, 4, 8, 5, 8}
        << QStringList{QStringLiteral("First Name is AB\U0001D11E Lucky"),
                       "Middle Name is Absent",
                       "Last Name is EFGHI Lucky",
                       "First Name + 1 is Not Very Lucky",
                       "First Name + Last Name is Lucky",
                       "Middle Name + Last Name is Lucky",
                       "First Name + Middle Name + Last Name is Lucky",
                       ForFirst + Up16,
                       ForMiddle + Up16};
}

void TestNameReading::readings()
{
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(Numbers, numbers);
    QFETCH(QStringList, lines);

    NameReading reading;
    const QStringList result = reading.Display_NameReading(first, middle, last);
    QCOMPARE(numbersOf(reading), numbers);
    // A failing QCOMPARE returns from the test function, so the loop below is not reached with a
    // result list that is too short to index. Each row must also hold this many lines, since the
    // loop indexes both lists.
    QCOMPARE(result.size(), NameReading::ResultLineCount);
    for (int i = 0; i < NameReading::ResultLineCount; ++i)
        QCOMPARE(result.at(i), lines.at(i));
    // The flag has to be down again after the call, even for rows whose verdicts include Not Very
    // Lucky.
    QVERIFY(!reading.blnNotAllLucky);
}

void TestNameReading::secondReadingKeepsNothingOfTheFirst()
{
    // One object serves all four readings below. Their order matters, because each one leaves
    // values behind that the next must replace or clear.
    NameReading reading;
    reading.Display_NameReading("Abcd", "", "Efghi");
    QCOMPARE(reading.strLuckyForMiddle, Up16);

    // All lucky after a reading with suggestions on both lines.
    QStringList lines = reading.Display_NameReading("Abcde", "Fgh", "Ijk");
    // The first reading filled both suggestion lists, so anything still appended to these lines or
    // fields would come from it.
    QCOMPARE(lines.at(7), ForFirst);
    QCOMPARE(lines.at(8), QString());
    QCOMPARE(reading.strLuckyForFirst, QString());
    QCOMPARE(reading.strLuckyForMiddle, QString());
    for (const QString &verdict : reading.strVerdicts)
        QCOMPARE(verdict, QStringLiteral("Lucky"));

    // A verdict that is empty this time is not left over from before.
    const QString forty(40, QLatin1Char('x'));
    lines = reading.Display_NameReading(forty, forty, "Yz");
    // The all-lucky reading left "Lucky" at this index for its sum of 11. The sum is now 82, which
    // has no verdict, so the old text must be cleared and not just left alone.
    QCOMPARE(reading.strVerdicts[6], QString());
    QCOMPARE(lines.at(6), QStringLiteral("First Name + Middle Name + Last Name is "));
    QCOMPARE(lines.at(7), ForFirst + Up39);

    lines = reading.Display_NameReading("Abcd", "", "Efghi");
    QCOMPARE(lines.at(1), QStringLiteral("Middle Name is Absent"));
    // The middle name of 40 letters was Not Very Lucky in the reading before. An absent one has to
    // empty that verdict as well as print Absent.
    QCOMPARE(reading.strVerdicts[1], QString());
    QCOMPARE(lines.at(7), ForFirst + Up16);
    // This line was empty in the previous two readings, so the list must be built anew, once, when
    // the middle name is absent again.
    QCOMPARE(lines.at(8), ForMiddle + Up16);
}

void TestNameReading::longPastedNamesDoNotWrap()
{
    // In 16 bits these numbers would wrap round to 0, 5, 6 and 5: lucky-looking.
    const QString first(65536, QLatin1Char('a'));
    const QString last(5, QLatin1Char('b'));
    NameReading reading;
    const QStringList lines = reading.Display_NameReading(first, "", last);
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas in the list would otherwise split it into several macro arguments.
    QCOMPARE(numbersOf(reading), (Numbers{65536, 0, 5, 65537, 65541, 5, 65541}));
    // Indexes 0, 3 and 4 hold 65536, 65537 and 65541, all far above 81, so none has a verdict.
    // Index 2 is the plain 5 of the last name and stays Lucky, which shows that the long name does
    // not spoil the other results.
    QCOMPARE(reading.strVerdicts[0], QString());
    QCOMPARE(reading.strVerdicts[3], QString());
    QCOMPARE(reading.strVerdicts[4], QString());
    QCOMPARE(reading.strVerdicts[2], QStringLiteral("Lucky"));
    // The name is printed in full however long it is, and the space before the missing verdict
    // remains.
    QCOMPARE(lines.at(0), QStringLiteral("First Name is ") + first.toUpper() + QLatin1Char(' '));
    QCOMPARE(lines.at(3), QStringLiteral("First Name + 1 is "));

    // Three names of 3,000,000 characters add up to 9,000,000, which checks the sum of all three
    // at a size well past 16 bits.
    const QString huge(3 * 1000 * 1000, QLatin1Char('z'));
    reading.Display_NameReading(huge, huge, huge);
    QCOMPARE(reading.intNameNumbers[6], qint64(9 * 1000 * 1000));
    QCOMPARE(reading.strVerdicts[6], QString());
}

// Supplies a main function that uses QCoreApplication, so the tests need no display. The moc
// include after it is required because the Q_OBJECT class is defined in a source file, and it has
// to follow that class.
QTEST_GUILESS_MAIN(TestNameReading)
#include "tst_namereading.moc"
