#include "expressions.h"

#include <array>
#include <cmath>

#include "console.h"
#include "literals.h"
#include "messages.h"

namespace {

// Deeper nesting is refused rather than risking the stack.
constexpr int kMaxDepth = 256;

// The arithmetic of the two kinds. An integer result that would leave the
// 64-bit range, an uneven division and every power are reals; a result that
// is not finite is no value at all.
using Value = std::optional<Number>;

Value finite(Number n) { return n.isFinite() ? Value(n) : std::nullopt; }

Value add(const Number& a, const Number& b)
{
    int64_t sum = 0;
    if (!a.real && !b.real && !__builtin_add_overflow(a.integer, b.integer, &sum)) return Number::Integer(sum);
    return finite(Number::Real(a.asDouble() + b.asDouble()));
}

Value subtract(const Number& a, const Number& b)
{
    int64_t difference = 0;
    if (!a.real && !b.real && !__builtin_sub_overflow(a.integer, b.integer, &difference))
        return Number::Integer(difference);
    return finite(Number::Real(a.asDouble() - b.asDouble()));
}

Value multiply(const Number& a, const Number& b)
{
    int64_t product = 0;
    if (!a.real && !b.real && !__builtin_mul_overflow(a.integer, b.integer, &product)) return Number::Integer(product);
    return finite(Number::Real(a.asDouble() * b.asDouble()));
}

Value divide(const Number& a, const Number& b)
{
    if (b.asDouble() == 0.0) return std::nullopt;
    // INT64_MIN / -1 is the one quotient that leaves the range.
    bool even = !a.real && !b.real && !(b.integer == -1 && a.integer == INT64_MIN) && a.integer % b.integer == 0;
    if (even) return Number::Integer(a.integer / b.integer);
    return finite(Number::Real(a.asDouble() / b.asDouble()));
}

Value power(const Number& a, const Number& b) { return finite(Number::Real(std::pow(a.asDouble(), b.asDouble()))); }

Value negate(const Number& a)
{
    int64_t negated = 0;
    if (!a.real && !__builtin_sub_overflow(int64_t{0}, a.integer, &negated)) return Number::Integer(negated);
    return Number::Real(-a.asDouble());
}

// What each byte is to the reader, as a table: a literal's bytes run up to
// an operator, a parenthesis or a blank.
enum class ByteKind : uint8_t { Literal, Blank, Operator };
constexpr auto kByteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    for (unsigned char c : std::string_view(" \t")) kinds[c] = ByteKind::Blank;
    for (unsigned char c : std::string_view("+-*/()")) kinds[c] = ByteKind::Operator;
    return kinds;
}();
ByteKind kindOf(char c) { return kByteKinds[static_cast<unsigned char>(c)]; }

// The tokens of an expression. Bad is a run that is no numeric literal or
// a doubled sign: "++" and "--" are never two signs, wherever they stand.
enum class Token { End, Literal, Plus, Minus, Times, Divide, Power, Open, Close, Bad };

// The binary operators bind by level, loosest first, and every level
// groups from the left:
//   1: "+" "-"    2: "*" "/"    3: "**"
// Signs bind tighter than all of them, then a factor:
//   signed = {"+" | "-"} factor
//   factor = literal | "(" expression ")"
// Each token is read once, ahead of the step that takes it.
int levelOf(Token token)
{
    switch (token) {
    case Token::Plus:
    case Token::Minus: return 1;
    case Token::Times:
    case Token::Divide: return 2;
    case Token::Power: return 3;
    default: return 0;
    }
}

Value apply(Token op, const Number& a, const Number& b)
{
    switch (op) {
    case Token::Plus: return add(a, b);
    case Token::Minus: return subtract(a, b);
    case Token::Times: return multiply(a, b);
    case Token::Divide: return divide(a, b);
    default: return power(a, b);
    }
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) { advance(); }

    Value whole()
    {
        Value value = expression();
        return value && next_ == Token::End ? value : std::nullopt;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
    int depth_ = 0;
    Token next_ = Token::End;  // the token after what was taken
    Number literal_;           // its value when it is a literal

    void advance()
    {
        while (pos_ < text_.size() && kindOf(text_[pos_]) == ByteKind::Blank) ++pos_;
        if (pos_ == text_.size()) {
            next_ = Token::End;
            return;
        }
        char c = text_[pos_];
        bool doubled = pos_ + 1 < text_.size() && text_[pos_ + 1] == c;
        switch (c) {
        case '+': next_ = doubled ? Token::Bad : Token::Plus; break;
        case '-': next_ = doubled ? Token::Bad : Token::Minus; break;
        case '*': next_ = doubled ? Token::Power : Token::Times; break;
        case '/': next_ = Token::Divide; break;
        case '(': next_ = Token::Open; break;
        case ')': next_ = Token::Close; break;
        default: return readLiteral();
        }
        pos_ += next_ == Token::Power ? 2 : 1;
    }

    // Every other run up to an operator, a parenthesis or a blank.
    void readLiteral()
    {
        size_t end = pos_;
        while (end < text_.size() && kindOf(text_[end]) == ByteKind::Literal) ++end;
        std::optional<Number> value = READLITERAL(text_.substr(pos_, end - pos_));
        pos_ = end;
        next_ = value && value->isFinite() ? Token::Literal : Token::Bad;
        if (value) literal_ = *value;
    }

    Value expression() { return operands(1); }

    // Operands joined by operators of the level or a tighter one. The right
    // operand of each takes only tighter ones, which groups from the left.
    Value operands(int level)
    {
        Value left = signedFactor();
        while (left && levelOf(next_) >= level) {
            Token op = next_;
            advance();
            Value right = operands(levelOf(op) + 1);
            if (!right) return std::nullopt;
            left = apply(op, *left, *right);
        }
        return left;
    }

    // Signs are counted in a loop, so a long run of them cannot nest.
    Value signedFactor()
    {
        bool negative = false;
        while (next_ == Token::Plus || next_ == Token::Minus) {
            negative ^= next_ == Token::Minus;
            advance();
        }
        Value value = factor();
        return value && negative ? negate(*value) : value;
    }

    Value factor()
    {
        if (next_ == Token::Literal) {
            Number value = literal_;
            advance();
            return value;
        }
        if (next_ != Token::Open || ++depth_ > kMaxDepth) return std::nullopt;
        advance();
        Value value = expression();
        if (!value || next_ != Token::Close) return std::nullopt;
        advance();
        --depth_;
        return value;
    }
};

}  // namespace

std::optional<Number> READEXPRESSION(std::string_view text)
{
    return Reader(text).whole();
}

Number EVALUATE(std::string_view file, std::string_view text, int64_t line)
{
    std::optional<Number> value = READEXPRESSION(text);
    if (value) return *value;
    std::string message(msg::kInvalidExpression);
    message += text;
    POSITIONMESSAGE(file, message, line);
    FATALERROR();
}
