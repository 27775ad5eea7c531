#include <algorithm>

#include "messages.h"
#include "operand_values.h"
#include "operands.h"
#include "text.h"

namespace {

// The items of a list are its words once every comma is a space, so empty
// items vanish.
template <typename Encoder>
std::string eachItem(std::string_view text, Encoder encode)
{
    std::string spaced(text);
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::string bytes;
    for (std::string_view item : SPLITWORDS(spaced)) bytes += encode(item);
    return bytes;
}

}  // namespace

std::string OP8LIST(std::string_view file, std::string_view text, const LabelTable* table, int64_t line)
{
    if (ENDSWITH(text, ",")) OPERANDERROR(file, {msg::kNotRecognized}, line);
    return eachItem(text, [&](std::string_view item) { return OP8(file, item, table, line); });
}

std::string OP16LIST(std::string_view file, std::string_view text, const LabelTable* table, int64_t line)
{
    return eachItem(text, [&](std::string_view item) { return OP16(file, item, table, line); });
}
