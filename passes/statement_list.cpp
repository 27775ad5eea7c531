#include "statement_list.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

// Each statement is a header of five numbers, its line and the lengths of
// its label, mnemonic and operands, followed by the bytes of those fields.
// A length is 0 for an absent field, else its number of bytes plus one.

namespace {

// A number in seven-bit groups, lowest first, the top bit set on all but
// the last: small numbers, such as most lengths, take one byte.
class Header {
public:
    void put(uint64_t n)
    {
        for (; n >= 0x80; n >>= 7) bytes_[size_++] = static_cast<char>((n & 0x7F) | 0x80);
        bytes_[size_++] = static_cast<char>(n);
    }
    std::string_view bytes() const { return {bytes_.data(), size_}; }

private:
    std::array<char, 5 * 10> bytes_{};  // five numbers of at most ten groups each
    size_t size_ = 0;
};

uint64_t lengthOf(const OptText& field) { return field ? field->size() + 1 : 0; }

// Reads the packed bytes from a position that only moves forwards.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }
    uint64_t number()
    {
        uint64_t n = 0;
        for (int shift = 0; at_ < bytes_.size() && shift < 64; shift += 7) {
            auto byte = static_cast<unsigned char>(bytes_[at_++]);
            n |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if (byte < 0x80) break;
        }
        return n;
    }
    // The field of that length into the statement's own string, so that a
    // replay makes no new strings.
    void field(uint64_t length, OptText& into)
    {
        ASSIGNTEXT(into, length == 0 ? std::nullopt : std::optional(take(length - 1)));
    }
    std::string_view take(uint64_t length)
    {
        std::string_view text = bytes_.substr(std::min(at_, bytes_.size()), static_cast<size_t>(length));
        at_ += text.size();
        return text;
    }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

}  // namespace

void StatementList::append(int64_t line, const Statement& statement)
{
    Header header;
    header.put(static_cast<uint64_t>(line));
    header.put(lengthOf(statement.label));
    header.put(statement.mnemonic.size() + 1);
    header.put(lengthOf(statement.operand1));
    header.put(lengthOf(statement.operand2));
    bytes_ += header.bytes();
    bytes_ += TEXTOF(statement.label);
    bytes_ += statement.mnemonic;
    bytes_ += TEXTOF(statement.operand1);
    bytes_ += TEXTOF(statement.operand2);
}

void StatementList::replay(const StatementVisitor& visit) const
{
    Statement statement;
    Reader reader(bytes_);
    while (!reader.atEnd()) {
        auto line = static_cast<int64_t>(reader.number());
        std::array<uint64_t, 4> lengths{};
        for (uint64_t& length : lengths) length = reader.number();
        reader.field(lengths[0], statement.label);
        statement.mnemonic.assign(reader.take(lengths[1] == 0 ? 0 : lengths[1] - 1));
        reader.field(lengths[2], statement.operand1);
        reader.field(lengths[3], statement.operand2);
        if (!visit(line, statement)) return;
    }
}
