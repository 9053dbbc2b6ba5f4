#include "StandinDecimalSql.h"

#include "YVQDecimal.h"

#include <mutex>
#include <new>

#include <sqlite3.h>

namespace {

YVQDecimal amountOf(sqlite3_value *value)
{
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return YVQDecimal();
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return YVQDecimal::fromUtf8(text, sqlite3_value_bytes(value));
}

void answerText(sqlite3_context *context, const YVQDecimal &amount)
{
    const QByteArray text = amount.text().toLatin1();
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// The running sum lives on the heap: the room SQLite keeps for an aggregate is aligned for 8
// bytes only, an amount needs 16. The room holds the pointer, null until the first row.
void sumStep(sqlite3_context *context, int, sqlite3_value **values)
{
    auto **total = static_cast<YVQDecimal **>(sqlite3_aggregate_context(context, sizeof(YVQDecimal *)));
    if (!total) {
        sqlite3_result_error_nomem(context);
        return;
    }
    if (!*total)
        *total = new (std::nothrow) YVQDecimal;
    if (!*total) {
        sqlite3_result_error_nomem(context);
        return;
    }
    // Past the bound of an amount the statement fails, naming why, rather than answer a wrong sum.
    if (!(*total)->add(amountOf(values[0])))
        sqlite3_result_error(context, StandinDecimalSql::pastBound(), -1);
}

void sumFinal(sqlite3_context *context)
{
    auto **total = static_cast<YVQDecimal **>(sqlite3_aggregate_context(context, 0));
    answerText(context, total && *total ? **total : YVQDecimal());
    if (total) {
        delete *total;
        *total = nullptr;
    }
}

void compare(sqlite3_context *context, int, sqlite3_value **values)
{
    const YVQDecimal a = amountOf(values[0]);
    const YVQDecimal b = amountOf(values[1]);
    sqlite3_result_int(context, a < b ? -1 : (b < a ? 1 : 0));
}

int addFunctions(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    const int summed =
        sqlite3_create_function(db, "decimal_sum", 1, flags, nullptr, nullptr, sumStep, sumFinal);
    if (summed != SQLITE_OK)
        return summed;
    return sqlite3_create_function(db, "decimal_cmp", 2, flags, nullptr, compare, nullptr, nullptr);
}

} // namespace

const char *StandinDecimalSql::pastBound()
{
    return "decimal_sum: the sum lies past the largest amount";
}

void StandinDecimalSql::declare()
{
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_auto_extension(reinterpret_cast<void (*)()>(addFunctions)); });
}
