#include "statement_list.h"

#include <optional>
#include <string_view>

namespace {

// A number in seven-bit groups, lowest first, the top bit set on all but
// the last: small numbers, such as most lengths, take one byte.
void putNumber(std::string& bytes, uint64_t n)
{
    for (; n >= 0x80; n >>= 7) bytes += static_cast<char>((n & 0x7F) | 0x80);
    bytes += static_cast<char>(n);
}

uint64_t takeNumber(std::string_view bytes, size_t& at)
{
    uint64_t n = 0;
    for (int shift = 0; at < bytes.size() && shift < 64; shift += 7) {
        auto byte = static_cast<unsigned char>(bytes[at++]);
        n |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80) break;
    }
    return n;
}

// An absent field is 0; a present one its length plus one, then its bytes.
void putText(std::string& bytes, std::string_view text)
{
    putNumber(bytes, text.size() + 1);
    bytes += text;
}

void putField(std::string& bytes, const OptText& field)
{
    if (field) putText(bytes, *field);
    else putNumber(bytes, 0);
}

std::optional<std::string_view> takeText(std::string_view bytes, size_t& at)
{
    uint64_t length = takeNumber(bytes, at);
    if (length == 0) return std::nullopt;
    std::string_view text = bytes.substr(at, static_cast<size_t>(length - 1));
    at += text.size();
    return text;
}

// Into the field's own string, so a replay makes no new strings.
void takeField(std::string_view bytes, size_t& at, OptText& field)
{
    auto text = takeText(bytes, at);
    if (!text) field.reset();
    else if (field) field->assign(*text);
    else field.emplace(*text);
}

}  // namespace

void StatementList::append(int64_t line, const Statement& statement)
{
    putNumber(bytes_, static_cast<uint64_t>(line));
    putField(bytes_, statement.label);
    putText(bytes_, statement.mnemonic);
    putField(bytes_, statement.operand1);
    putField(bytes_, statement.operand2);
}

void StatementList::replay(const StatementVisitor& visit) const
{
    Statement statement;
    for (size_t at = 0; at < bytes_.size();) {
        auto line = static_cast<int64_t>(takeNumber(bytes_, at));
        takeField(bytes_, at, statement.label);
        statement.mnemonic.assign(takeText(bytes_, at).value_or(std::string_view()));
        takeField(bytes_, at, statement.operand1);
        takeField(bytes_, at, statement.operand2);
        if (!visit(line, statement)) return;
    }
}
