#include "operand_values.h"

#include <string>

#include "console.h"
#include "expressions.h"
#include "label_names.h"
#include "literals.h"
#include "messages.h"
#include "text.h"

void OPERANDERROR(std::string_view file, std::initializer_list<std::string_view> parts, int64_t line)
{
    std::string message;
    for (std::string_view part : parts) message += part;
    POSITIONMESSAGE(file, message, line);
    STOPPROGRAM();
}

Number LITERALATMOST(std::string_view file, const Number& literal, int64_t limit, int64_t line)
{
    if (literal.above(limit)) OPERANDERROR(file, {msg::NUMBER_TOO_BIG}, line);
    return literal;
}

Number EXPRESSIONVALUE(std::string_view file, std::string_view text, const LabelTable* first,
                       const LabelTable& second, int64_t line)
{
    std::vector<std::string_view> names = EXTRACTLABEL(text);
    if (names.empty()) return EVALUATE(file, text, line);
    std::string substituted(text), next;
    for (std::string_view name : names) {
        int64_t at = first ? FINDLABEL(*first, name) : 0;
        const LabelTable& table = at ? *first : second;
        if (!at) at = FINDLABEL(second, name);
        if (!at) OPERANDERROR(file, {msg::UNDEFINED_LABEL, UPPERCASE(name)}, line);
        // A name already replaced, or found only inside longer ones, leaves
        // the text as it is.
        if (substituted.find(name) == std::string::npos) continue;
        next.clear();
        SUBSTITUTEINTO(next, substituted, name, DECIMALTEXT(table.at(at).value));
        substituted.swap(next);
    }
    return EVALUATE(file, substituted, line);
}

Number WRAPPED(std::string_view file, std::string_view shown, const Number& value, int64_t modulus, int64_t line)
{
    Number wrapped = value;
    if (value.below(0)) {
        // A negative integer plus a small modulus cannot overflow.
        if (value.real) wrapped.value += static_cast<double>(modulus);
        else wrapped.integer += modulus;
    }
    if (wrapped.below(0) || wrapped.above(modulus - 1))
        OPERANDERROR(file, {msg::VALUE_TOO_BIG, UPPERCASE(shown), msg::EQUALS, DECIMALTEXT(wrapped)}, line);
    return wrapped;
}

std::string_view SHOWNTEXT(std::string_view text) { return BEGINSWITH(text, "(") ? WITHOUTENDS(text) : text; }
