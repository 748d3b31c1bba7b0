#include "GifWriter.h"

#include <algorithm>
#include <QHash>
#include <QList>
#include <vector>

namespace hexaloom::tools {

namespace {

constexpr int kMinCodeSize = 8;
constexpr int kClearCode = 1 << kMinCodeSize; // 256
constexpr int kEndCode = kClearCode + 1;      // 257
constexpr int kCodeWidth = kMinCodeSize + 1;  // 9 bits
// Each literal after the first adds a table entry from 258 on; restarting well
// before 512 keeps the decoder at nine bits.
constexpr int kCodesPerClear = 250;

// Colours reduced to five bits a channel for counting.
quint16 bucket(QRgb c)
{
    return static_cast<quint16>(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3));
}

QRgb bucketColour(quint16 b)
{
    const auto widen = [](int five) { return (five << 3) | (five >> 2); };
    return qRgb(widen((b >> 10) & 31), widen((b >> 5) & 31), widen(b & 31));
}

int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

class BitWriter {
public:
    void put(int code, int width)
    {
        m_acc |= static_cast<quint32>(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.append(static_cast<char>(m_acc & 0xFF));
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray finish()
    {
        if (m_bits > 0)
            m_bytes.append(static_cast<char>(m_acc & 0xFF));
        m_acc = 0;
        m_bits = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_acc = 0;
    int m_bits = 0;
};

void putWord(QByteArray &out, int value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

} // namespace

QByteArray encodeGif(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();

    // The palette: the 255 most frequent colours; entry 0 is transparent.
    QHash<quint16, int> counts;
    bool anyTransparent = false;
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) < 128)
                anyTransparent = true;
            else
                ++counts[bucket(row[x])];
        }
    }
    std::vector<std::pair<int, quint16>> ranked;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ranked.emplace_back(-it.value(), it.key());
    std::sort(ranked.begin(), ranked.end());
    QList<QRgb> palette{qRgb(0, 0, 0)};
    for (const auto &[count, b] : ranked) {
        if (palette.size() == 256)
            break;
        palette.append(bucketColour(b));
    }

    // Every opaque pixel takes its nearest palette entry.
    QHash<QRgb, int> nearest;
    std::vector<quint8> indices;
    indices.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) < 128) {
                indices.push_back(0);
                continue;
            }
            const QRgb colour = row[x] | 0xFF000000u;
            auto found = nearest.constFind(colour);
            if (found == nearest.constEnd()) {
                int best = 1;
                for (int i = 2; i < palette.size(); ++i) {
                    if (distance(colour, palette[i]) < distance(colour, palette[best]))
                        best = i;
                }
                found = nearest.insert(colour, best);
            }
            indices.push_back(static_cast<quint8>(found.value()));
        }
    }

    QByteArray out("GIF89a");
    putWord(out, width);
    putWord(out, height);
    out.append(static_cast<char>(0xF7)); // global table of 256 entries, 8 bits of colour
    out.append('\0');                    // background index
    out.append('\0');                    // square pixels
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qBlue(c)));
    }

    if (anyTransparent) {
        // Graphic control extension: entry 0 is transparent.
        out.append("\x21\xF9\x04\x01", 4);
        putWord(out, 0);
        out.append('\0');
        out.append('\0');
    }

    out.append(static_cast<char>(0x2C)); // image descriptor
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, width);
    putWord(out, height);
    out.append('\0'); // no local table, not interlaced

    BitWriter bits;
    int sinceClear = kCodesPerClear;
    for (quint8 index : indices) {
        if (sinceClear == kCodesPerClear) {
            bits.put(kClearCode, kCodeWidth);
            sinceClear = 0;
        }
        bits.put(index, kCodeWidth);
        ++sinceClear;
    }
    bits.put(kEndCode, kCodeWidth);
    const QByteArray data = bits.finish();

    out.append(static_cast<char>(kMinCodeSize));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype length = std::min<qsizetype>(255, data.size() - at);
        out.append(static_cast<char>(length));
        out.append(data.mid(at, length));
    }
    out.append('\0'); // end of the image data
    out.append(';');  // trailer
    return out;
}

} // namespace hexaloom::tools
