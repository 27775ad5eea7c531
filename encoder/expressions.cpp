#include "expressions.h"

#include <cmath>

#include "console.h"
#include "literals.h"
#include "messages.h"

namespace {

// Deeper nesting is refused rather than risking the stack.
constexpr int MAXDEPTH = 256;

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

bool isOperatorByte(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '(' || c == ')'; }
bool isSkipped(char c) { return c == ' ' || c == '\t'; }

// What may follow a value or stand before one; None at the end of the text
// and before a literal.
enum class Op { None, Plus, Minus, Times, Divide, Power, Open, Close };

// One function per level of the grammar, loosest first:
//   expression = term {("+" | "-") term}
//   term       = power {("*" | "/") power}
//   power      = signed {"**" signed}
//   signed     = {"+" | "-"} factor
//   factor     = literal | "(" expression ")"
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Value whole()
    {
        Value value = expression();
        skipBlanks();
        return value && pos_ == text_.size() ? value : std::nullopt;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
    int depth_ = 0;

    void skipBlanks()
    {
        while (pos_ < text_.size() && isSkipped(text_[pos_])) ++pos_;
    }
    // The operator after any blanks, left in place.
    Op peek()
    {
        skipBlanks();
        if (pos_ >= text_.size()) return Op::None;
        switch (text_[pos_]) {
        case '+': return Op::Plus;
        case '-': return Op::Minus;
        case '*': return pos_ + 1 < text_.size() && text_[pos_ + 1] == '*' ? Op::Power : Op::Times;
        case '/': return Op::Divide;
        case '(': return Op::Open;
        case ')': return Op::Close;
        default: return Op::None;
        }
    }
    // Moves past the operator that peek gave. "++" and "--" are never two
    // signs: every sign of a text that is read whole passes here, so this
    // one test refuses them wherever they stand.
    bool take(Op op)
    {
        pos_ += op == Op::Power ? 2 : 1;
        bool sign = op == Op::Plus || op == Op::Minus;
        return !(sign && pos_ < text_.size() && text_[pos_] == text_[pos_ - 1]);
    }

    Value expression()
    {
        Value left = term();
        for (Op op = peek(); left && (op == Op::Plus || op == Op::Minus); op = peek()) {
            if (!take(op)) return std::nullopt;
            Value right = term();
            if (!right) return std::nullopt;
            left = op == Op::Plus ? add(*left, *right) : subtract(*left, *right);
        }
        return left;
    }

    Value term()
    {
        Value left = powers();
        for (Op op = peek(); left && (op == Op::Times || op == Op::Divide); op = peek()) {
            take(op);
            Value right = powers();
            if (!right) return std::nullopt;
            left = op == Op::Times ? multiply(*left, *right) : divide(*left, *right);
        }
        return left;
    }

    Value powers()
    {
        Value left = signedFactor();
        for (Op op = peek(); left && op == Op::Power; op = peek()) {
            take(op);
            Value right = signedFactor();
            if (!right) return std::nullopt;
            left = power(*left, *right);
        }
        return left;
    }

    // Signs are counted in a loop, so a long run of them cannot nest.
    Value signedFactor()
    {
        bool negative = false;
        for (Op op = peek(); op == Op::Plus || op == Op::Minus; op = peek()) {
            if (!take(op)) return std::nullopt;
            negative ^= op == Op::Minus;
        }
        Value value = factor();
        return value && negative ? negate(*value) : value;
    }

    Value factor()
    {
        if (peek() == Op::Open) {
            if (++depth_ > MAXDEPTH) return std::nullopt;
            take(Op::Open);
            Value value = expression();
            if (!value || peek() != Op::Close) return std::nullopt;
            take(Op::Close);
            --depth_;
            return value;
        }
        return literal();
    }

    Value literal()
    {
        size_t end = pos_;
        while (end < text_.size() && !isOperatorByte(text_[end]) && !isSkipped(text_[end])) ++end;
        if (end == pos_) return std::nullopt;
        Value value = READLITERAL(text_.substr(pos_, end - pos_));
        pos_ = end;
        return value ? finite(*value) : std::nullopt;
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
    std::string message(msg::INVALID_EXPRESSION);
    message += text;
    POSITIONMESSAGE(file, message, line);
    FATALERROR();
}
