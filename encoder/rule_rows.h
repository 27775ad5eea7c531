// Building rule blocks from rows: a row made once per register, pair or
// condition code, and single rules, joined in the order they are tried.
#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "rules.h"

using Rules = std::vector<Rule>;

// One rule (or group) per entry of the codes, made by the row.
template <typename Codes, typename Row>
auto EACH(const Codes& codes, Row row)
{
    std::vector<decltype(row(*std::begin(codes)))> made;
    for (const auto& code : codes) made.push_back(row(code));
    return made;
}

inline void APPENDRULES(Rules& rules, Rule rule) { rules.push_back(std::move(rule)); }
inline void APPENDRULES(Rules& rules, Rules more)
{
    for (Rule& rule : more) rules.push_back(std::move(rule));
}

// Rules and lists of rules, one after another.
template <typename... Parts>
Rules JOIN(Parts... parts)
{
    Rules rules;
    (APPENDRULES(rules, std::move(parts)), ...);
    return rules;
}

// Fixed bytes followed by one encoder output.
inline std::vector<Piece> THEN(std::vector<Piece> bytes, Piece output)
{
    bytes.push_back(output);
    return bytes;
}
