#include "operand_values.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory_resource>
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
    if (literal.above(limit)) OPERANDERROR(file, {msg::kNumberTooBig}, line);
    return literal;
}

Number EXPRESSIONVALUE(std::string_view file, std::string_view text, const LabelTable* first,
                       const LabelTable& second, int64_t line)
{
    const bool parenthesised = std::any_of(text.begin(), text.end(), [](char c) { return c == '(' || c == ')'; });
    return EXPRESSIONVALUE(file, text, first, second, line,
                           parenthesised ? Substitution::NameByName : Substitution::OneSweep);
}

Number EXPRESSIONVALUE(std::string_view file, std::string_view text, const LabelTable* first,
                       const LabelTable& second, int64_t line, Substitution substitution)
{
    auto valueOf = [&](std::string_view name) {
        if (int64_t at = first ? FINDLABEL(*first, name) : 0) return first->at(at).value;
        int64_t at = FINDLABEL(second, name);
        if (!at) OPERANDERROR(file, {msg::kUndefinedLabel, UPPERCASE(name)}, line);
        return second.at(at).value;
    };
    if (substitution == Substitution::NameByName) {
        // As SUBSTITUTE does it: a parenthesis borders a whole name without
        // parting words, so a name may stand inside another name's word.
        std::string substituted(text), next;
        VISITLABELS(text, [&](std::string_view name) {
            DecimalDigits digits = DECIMALDIGITS(valueOf(name));
            if (substituted.find(name) == std::string::npos) return;
            next.clear();
            SUBSTITUTEINTO(next, substituted, name, digits.text());
            substituted.swap(next);
        });
        return EVALUATE(file, substituted, line);
    }
    // Without parentheses a whole-name occurrence is exactly a word, and
    // the digits put in for one name are no other name, so one sweep that
    // replaces each word that is a name gives the same text, with the names
    // looked up in the same order. It is built on the stack.
    std::array<std::byte, 512> room;
    std::pmr::monotonic_buffer_resource arena(room.data(), room.size());
    std::pmr::string substituted(&arena);
    size_t done = 0;
    VISITLABELS(text, [&](std::string_view name) {
        size_t at = static_cast<size_t>(name.data() - text.data());
        substituted.append(text.substr(done, at - done));
        substituted.append(DECIMALDIGITS(valueOf(name)).text());
        done = at + name.size();
    });
    substituted.append(text.substr(done));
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
        OPERANDERROR(file, {msg::kValueTooBig, UPPERCASE(shown), msg::kEquals, DECIMALTEXT(wrapped)}, line);
    return wrapped;
}

std::string_view SHOWNTEXT(std::string_view text) { return BEGINSWITH(text, "(") ? WITHOUTENDS(text) : text; }
