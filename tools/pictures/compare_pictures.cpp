// Compares two folders of drawn pictures, file by file under the same relative path:
//   compare_pictures <before folder> <after folder>
// A picture matches when its bytes are the same, or else when both decode to the
// same size and the same pixels. Prints every picture that differs or stands on one
// side only, then how many matched, and exits 1 when any did not.
#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QSet>

namespace {

QStringList picturesIn(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.gif")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    return found;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How many pixels differ, or -1 when either does not decode or the sizes differ.
qint64 pixelsApart(const QString &a, const QString &b, QString &why)
{
    const QImage one = QImage(a).convertToFormat(QImage::Format_ARGB32);
    const QImage two = QImage(b).convertToFormat(QImage::Format_ARGB32);
    if (one.isNull() || two.isNull()) {
        why = QStringLiteral("does not decode");
        return -1;
    }
    if (one.size() != two.size()) {
        why =
            QStringLiteral("%1x%2 against %3x%4").arg(one.width()).arg(one.height()).arg(two.width()).arg(two.height());
        return -1;
    }
    qint64 apart = 0;
    for (int y = 0; y < one.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(one.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(two.constScanLine(y));
        for (int x = 0; x < one.width(); ++x)
            apart += p[x] != q[x] ? 1 : 0;
    }
    return apart;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: compare_pictures <before folder> <after folder>\n");
        return 2;
    }
    const QString before = args[0];
    const QString after = args[1];
    QStringList names = picturesIn(before) + picturesIn(after);
    names.sort();
    names.removeDuplicates();
    if (names.isEmpty()) {
        std::fprintf(stderr, "no pictures in %s or %s\n", qPrintable(before), qPrintable(after));
        return 2;
    }

    QMap<QString, int> matchedIn; // by folder, for the summary
    int matched = 0;
    int differ = 0;
    int reencoded = 0; // same pixels in other bytes
    for (const QString &name : names) {
        const QString a = QDir(before).filePath(name);
        const QString b = QDir(after).filePath(name);
        QString why;
        if (!QFile::exists(a) || !QFile::exists(b)) {
            why = QFile::exists(a) ? QStringLiteral("only before") : QStringLiteral("only after");
        } else if (bytesOf(a) != bytesOf(b)) {
            const qint64 apart = pixelsApart(a, b, why);
            if (apart > 0)
                why = QStringLiteral("%1 pixels differ").arg(apart);
            else if (apart == 0)
                ++reencoded;
        }
        if (why.isEmpty()) {
            ++matched;
            ++matchedIn[QFileInfo(name).path()];
        } else {
            ++differ;
            std::printf("DIFFERS %s: %s\n", qPrintable(name), qPrintable(why));
        }
    }
    for (auto it = matchedIn.cbegin(); it != matchedIn.cend(); ++it)
        std::printf("  %3d identical in %s\n", it.value(), qPrintable(it.key()));
    if (reencoded > 0)
        std::printf("  %3d of them with the same pixels in other bytes\n", reencoded);
    std::printf("%d of %d pictures identical, %d differ\n", matched, int(names.size()), differ);
    return differ == 0 ? 0 : 1;
}
