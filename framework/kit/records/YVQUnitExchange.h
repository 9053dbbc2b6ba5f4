#ifndef YVQUNITEXCHANGE_H
#define YVQUNITEXCHANGE_H

#include "YVQDecimal.h"
#include "YVQUnitLength.h"

#include <QString>

// Exported by the framework's library for the modules; the stand-in compiles it in for itself.
#if defined(YVQTCORE_LIBRARY)
#define YVQUNITEXCHANGE_EXPORT Q_DECL_EXPORT
#elif defined(YVSTANDIN_LIBRARY)
#define YVQUNITEXCHANGE_EXPORT
#else
#define YVQUNITEXCHANGE_EXPORT Q_DECL_IMPORT
#endif

// What a unit of quantity or money is worth in the unit its kind is counted in, read from its data
// and never from its name: a unit is measured against its standard unit (`unitStd`) at its exchange
// (`unitExchange`: one Box is 10 of its standard, the Piece), followed from standard to standard to
// the root of its kind, a unit that is its own standard at an exchange of 1. Its worth is the
// product of the exchanges on the way, exact. Two units are of one kind where they reach one root: a
// Box and a Piece are, a Piece and a Year or a US Dollar are not.
//
// The client's dialogs and the server's stand-in both count amounts between units by this one piece,
// over the same rows as units of time (YVQUnitLength::Rows).
class YVQUNITEXCHANGE_EXPORT YVQUnitExchange
{
public:
    // Why a unit has no worth in a root, or an amount none in another unit.
    enum Fault {
        NoFault,
        NoStandard, // its standard, or a standard on the way, is no unit
        Circular,   // the way leads back to a unit it passed (or a unit is its own standard at other than 1)
        NoExchange, // an exchange on the way is no number above 0
        TooLarge,   // the worth, or the amount converted, has more digits than an amount holds
        OtherKind   // the two units reach different roots
    };

    YVQUnitExchange() = default;
    // The worth of the unit, following its standards through `rows`.
    static YVQUnitExchange of(const QString &unitNo, const YVQUnitLength::Rows &rows);

    bool isValid() const { return m_fault == NoFault; }
    Fault fault() const { return m_fault; }
    // The number of the unit its kind is counted in; empty where the way to it breaks.
    QString root() const { return m_root; }
    // How many of the root one unit is.
    YVQDecimal factor() const { return m_factor; }

    // An amount given in one unit, in another.
    struct Converted
    {
        YVQDecimal amount;
        Fault fault = NoFault;
        // The unit whose way broke (either of the two), or for OtherKind the unit converted from.
        QString unitNo;
        bool ok() const { return fault == NoFault; }
    };
    // `amount` of `fromUnit` in `toUnit`, rounded half away from 0 to the last decimal an amount
    // holds; where both are the same unit, the amount as it is. Refused (with why) where either's
    // way breaks or they are of different kinds.
    static Converted convert(const YVQDecimal &amount, const QString &fromUnit, const QString &toUnit,
                             const YVQUnitLength::Rows &rows);

private:
    explicit YVQUnitExchange(Fault fault)
        : m_fault(fault)
    {}
    Fault m_fault = NoStandard;
    QString m_root;
    YVQDecimal m_factor;
};

#endif
