#ifndef YVQCHECKSPEC_H
#define YVQCHECKSPEC_H

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QWidget;

// One check of a dialog's save, run in the order of the list; the first that fails shows its
// text (and detail, empty: the text) in a warning and stops the save.
struct YVQCheckSpec
{
    // The rules of a value's form (ExactLength, MaxLength, Matches) hold for what a user types: an
    // input he cannot type into (read-only or disabled, a stored code shown greyed) passes them.
    enum Rule {
        ExactLength, // exactly length characters
        NotEmpty,
        MaxLength,    // at most length characters
        Matches,      // the whole value matches pattern
        NotAfter,     // a date not after the date of the input other names (either missing passes)
        LengthOfTime, // the unit chosen gives a length of time, for the count other names
        UnitExchange, // a unit's exchange against its standard unit, a number above 0
        Custom        // test(dialog) decides
    };
    YVQCheckSpec() = default;

    static YVQCheckSpec notEmpty(const QString &property, const QString &text)
    {
        return YVQCheckSpec(property, NotEmpty, text);
    }
    static YVQCheckSpec exactLength(const QString &property, int characters, const QString &text)
    {
        YVQCheckSpec check(property, ExactLength, text);
        check.length = characters;
        return check;
    }
    static YVQCheckSpec maxLength(const QString &property, int characters, const QString &text)
    {
        YVQCheckSpec check(property, MaxLength, text);
        check.length = characters;
        return check;
    }
    static YVQCheckSpec matches(const QString &property, const QString &expression, const QString &text)
    {
        YVQCheckSpec check(property, Matches, text);
        check.pattern = expression;
        return check;
    }
    // Two dates in order: the property's not after later's; equal dates pass, and so does a
    // missing one (nothing to be out of order with).
    static YVQCheckSpec notAfter(const QString &property, const QString &later, const QString &text)
    {
        YVQCheckSpec check(property, NotAfter, text);
        check.other = later;
        return check;
    }
    // A count of time in the unit the combo input `unit` chooses from its lookup's units (a job's
    // cycle, a check's period): the unit must say how long it is (its standard and exchange, as far
    // as the lookup's units tell), and a count above 0 needs a unit; a cycle (asCycle()) is above 0
    // where it is given. It warns with the kit's text (YVQUnitLength::countRefusal()), which the
    // server's refusal of the same gives too.
    static YVQCheckSpec lengthOfTime(const QString &unit, const QString &count)
    {
        YVQCheckSpec check(unit, LengthOfTime, QString());
        check.other = count;
        return check;
    }
    // A unit's exchange against its standard unit (the unit dialog's): a number above 0, or the save
    // warns with the kit's text (YVQUnitLength::exchangeNotAboveZero()), which the server's refusal
    // of the same gives too; the server judges the rest of the unit's way to a base unit.
    static YVQCheckSpec unitExchange(const QString &property)
    {
        return YVQCheckSpec(property, UnitExchange, QString());
    }
    static YVQCheckSpec custom(const QString &property, const QString &text,
                               const std::function<bool(QWidget *dialog)> &decides)
    {
        YVQCheckSpec check(property, Custom, text);
        check.test = decides;
        return check;
    }

    // The warning's detail line.
    YVQCheckSpec &detailed(const QString &text)
    {
        detail = text;
        return *this;
    }
    // Judged as typed, surrounding blanks included.
    YVQCheckSpec &asTyped()
    {
        trimmed = false;
        return *this;
    }
    // LengthOfTime: the count is a cycle, above 0 where it is given.
    YVQCheckSpec &asCycle()
    {
        cycle = true;
        return *this;
    }
    // The focus stays where it is when the check fails.
    YVQCheckSpec &keepingFocus()
    {
        moveFocus = false;
        return *this;
    }

    QString property;
    Rule rule = NotEmpty;
    int length = 0;
    QString pattern;
    QString other; // NotAfter: the later date's property; LengthOfTime: the count's
    QString text;
    QString detail;
    bool trimmed = true;   // judged without surrounding blanks
    bool moveFocus = true; // the input at fault gets the focus
    bool cycle = false;    // LengthOfTime: a cycle
    std::function<bool(QWidget *dialog)> test;

private:
    YVQCheckSpec(const QString &property, Rule rule, const QString &text)
        : property(property)
        , rule(rule)
        , text(text)
    {}
};

#endif
