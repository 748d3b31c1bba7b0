/*
 * Puts each casting method behind one interface, so a caller picks a maker with lineMaker and then
 * asks it for lines without knowing the method. Makers that draw answer drawLine and return
 * nothing from takeLine; the one for typed values does the reverse. Coins go through throwCoins
 * and stalks through divideStalks, and both end as a MadeLine. The same method values also index a
 * table of names and captions, which is read in both directions when readings are kept and loaded.
 */
#include "CastingMethod.h"

namespace hexaloom::core {

namespace {

struct MethodTexts {
    CastingMethod method;
    const char16_t *name;
    const char16_t *text;
    const char16_t *menuText;
};

// The second column is matched exactly when a kept reading is loaded, so changing it would orphan
// readings already stored; the other texts are for display only.
constexpr MethodTexts kMethodTexts[] = {
    {CastingMethod::ThreeCoins, u"three-coins", u"with three coins", u"&Three Coins"},
    {CastingMethod::OwnCoins, u"own-coins", u"by hand (own coins)", u""},
    {CastingMethod::YarrowStalks, u"yarrow-stalks", u"with yarrow stalks", u"&Yarrow Stalks"},
    {CastingMethod::EnteredValues, u"entered-values", u"entered by hand (line values)", u"&Enter Line Values"},
};

// A method without a row falls back to the first row, so the three coins row must stay on top.
const MethodTexts &textsOf(CastingMethod method)
{
    for (const MethodTexts &row : kMethodTexts) {
        if (row.method == method)
            return row;
    }
    return kMethodTexts[0];
}

// Three coins, tossed or set by hand: the toss rule of throwCoins, three draws a line.
class CoinMaker : public LineMaker {
public:
    explicit CoinMaker(CastingMethod method)
        : m_method(method)
    {}
    CastingMethod method() const override { return m_method; }
    bool drawsLines() const override { return true; }
    // Only value and coins are filled; counts stays all zero because it belongs to the stalks.
    std::optional<MadeLine> drawLine(const RandomDraw &draw) const override
    {
        const Toss toss = throwCoins(draw);
        MadeLine line;
        line.value = toss.value;
        line.coins = toss.coins;
        return line;
    }
    std::optional<MadeLine> takeLine(int) const override { return std::nullopt; }

private:
    CastingMethod m_method;
};

class YarrowMaker : public LineMaker {
public:
    CastingMethod method() const override { return CastingMethod::YarrowStalks; }
    bool drawsLines() const override { return true; }
    std::optional<MadeLine> drawLine(const RandomDraw &draw) const override { return divideStalks(draw); }
    std::optional<MadeLine> takeLine(int) const override { return std::nullopt; }
};

class EnteredMaker : public LineMaker {
public:
    CastingMethod method() const override { return CastingMethod::EnteredValues; }
    bool drawsLines() const override { return false; }
    std::optional<MadeLine> drawLine(const RandomDraw &) const override { return std::nullopt; }
    std::optional<MadeLine> takeLine(int value) const override
    {
        // Checked as an int before the narrowing cast, so an out-of-range number cannot wrap into
        // a valid line value.
        if (!isLineValue(value))
            return std::nullopt;
        MadeLine line;
        line.value = static_cast<qint16>(value);
        return line;
    }
};

} // namespace

QString castingMethodName(CastingMethod method)
{
    return QString::fromUtf16(textsOf(method).name);
}

std::optional<CastingMethod> castingMethodFromName(const QString &name)
{
    for (const MethodTexts &row : kMethodTexts) {
        if (name == QString::fromUtf16(row.name))
            return row.method;
    }
    return std::nullopt;
}

// A recognised name wins over castByHand; the flag decides when the name is empty or unknown.
CastingMethod keptCastingMethod(const QString &name, bool castByHand)
{
    if (const std::optional<CastingMethod> method = castingMethodFromName(name))
        return *method;
    return castByHand ? CastingMethod::OwnCoins : CastingMethod::ThreeCoins;
}

QString castingMethodText(CastingMethod method)
{
    return QString::fromUtf16(textsOf(method).text);
}

QString castingMethodMenuText(CastingMethod method)
{
    return QString::fromUtf16(textsOf(method).menuText);
}

QString lineValueText(int value)
{
    switch (value) {
    case 6: return QStringLiteral("6 old yin");
    case 7: return QStringLiteral("7 young yang");
    case 8: return QStringLiteral("8 young yin");
    case 9: return QStringLiteral("9 old yang");
    default: return {};
    }
}

QString yarrowCountsText(const std::array<int, 3> &counts)
{
    return QStringLiteral("%1 \u00b7 %2 \u00b7 %3").arg(counts[0]).arg(counts[1]).arg(counts[2]);
}

int yarrowFirstDivision(float draw)
{
    // Three of the four ways the first division falls leave 5.
    return draw < 0.75f ? 5 : 9;
}

int yarrowLaterDivision(float draw)
{
    return draw < 0.5f ? 4 : 8;
}

// The cut at 5 serves all three divisions, since small counts are 4 or 5 and large ones 8 or 9.
int yarrowCountValue(int count)
{
    return count <= 5 ? 3 : 2;
}

// Draws 0.2, 0.7 and 0.4 leave 5, 8 and 4, which count 3 + 2 + 3 = 8, young yin. With uniform
// draws the values 6, 7, 8 and 9 come up 1, 5, 7 and 3 times in 16.
MadeLine divideStalks(const RandomDraw &draw)
{
    MadeLine line;
    // Separate statements fix the order of the draws, so a scripted source always feeds the same
    // division.
    line.counts[0] = yarrowFirstDivision(draw());
    line.counts[1] = yarrowLaterDivision(draw());
    line.counts[2] = yarrowLaterDivision(draw());
    for (int count : line.counts)
        line.value = static_cast<qint16>(line.value + yarrowCountValue(count));
    return line;
}

// The makers hold no changing state, so one static instance of each serves every caller; the
// reference stays valid until the program exits and must not be deleted.
const LineMaker &lineMaker(CastingMethod method)
{
    static const CoinMaker threeCoins(CastingMethod::ThreeCoins);
    static const CoinMaker ownCoins(CastingMethod::OwnCoins);
    static const YarrowMaker yarrow;
    static const EnteredMaker entered;
    switch (method) {
    case CastingMethod::OwnCoins: return ownCoins;
    case CastingMethod::YarrowStalks: return yarrow;
    case CastingMethod::EnteredValues: return entered;
    case CastingMethod::ThreeCoins: break;
    }
    return threeCoins;
}

} // namespace hexaloom::core
