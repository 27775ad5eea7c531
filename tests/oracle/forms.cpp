/*
 * Expands the rule blocks of every instruction keyword into concrete statements. For each rule,
 * variants picks representative operand texts for each operand from its tests and from the encoder
 * output the rule makes of it. statement joins the keyword and operands in keldo's form, and
 * zilogOf rewrites the same operands in the standard syntax. A rule whose result has a Jump piece
 * yields each combination twice, once for each reach, so the sweep can place its label at both
 * limits of a relative jump.
 */
#include "forms.h"

#include <optional>
#include <stdexcept>

#include "rules.h"

namespace {

using Texts = std::vector<OptText>;

// Each table spans both ends of its range and a value between them; addresses and ports carry
// their parentheses because the Begins "(" test matches the whole text.
const Texts kBytes = {"0", "5", "255"};
const Texts kWords = {"0", "1234H", "65535"};
const Texts kAddresses = {"(0)", "(1234H)", "(65535)"};
const Texts kPorts = {"(0)", "(5)", "(255)"};

// Each displacement is appended to the prefix: "(IX" gives "(IX+0)" through "(IX-128)", and the
// empty one gives "(IX)". The values +127 and -128 are the signed byte limits.
Texts indexed(std::string_view prefix)
{
    Texts texts;
    for (const char* displacement : {"+0", "+5", "-3", "+127", "-128", ""})
        texts.push_back(std::string(prefix) + displacement + ")");
    return texts;
}

// The encoder output that the rule makes of the operand, if any.
std::optional<PieceKind> useOf(const Rule& rule, int operand)
{
    // Byte pieces are passed over whatever their operand field holds; the first other piece naming
    // the operand decides its output kind.
    for (const Piece& piece : rule.result)
        if (piece.kind != PieceKind::Byte && piece.operand == operand) return piece.kind;
    return std::nullopt;
}

// Texts that pass all the tests and suit the output made of them.
Texts variants(const std::vector<OperandTest>& tests, std::optional<PieceKind> use)
{
    // An Is test fixes the text exactly and takes precedence over every other test.
    for (const OperandTest& test : tests)
        if (test.kind == TestKind::Is) return {std::string(test.text)};
    // Only the first Begins test counts. "(IX" and "(IY" expand to the indexed set, "(" gives
    // ports for a Port output and addresses otherwise, and any other prefix is used as the whole
    // text.
    for (const OperandTest& test : tests) {
        if (test.kind != TestKind::Begins) continue;
        if (test.text == "(IX" || test.text == "(IY") return indexed(test.text);
        if (test.text == "(") return use == PieceKind::Port ? kPorts : kAddresses;
        return {std::string(test.text)};
    }
    for (const OperandTest& test : tests)
        if (test.kind == TestKind::Blank) return {std::nullopt};
    // With no output and no Blank test the operand is left out. A NotBlank test here throws, since
    // no text could be chosen for an operand nothing encodes.
    if (!use) {
        for (const OperandTest& test : tests)
            if (test.kind == TestKind::NotBlank) throw std::logic_error("an operand that must be there but is not used");
        return {std::nullopt};
    }
    // The output kind picks the value table; a jump gets the placeholder, which the sweep later
    // replaces with a label.
    switch (*use) {
    case PieceKind::Op8: return kBytes;
    case PieceKind::Op16: return kWords;
    case PieceKind::Jump: return {std::string(kJumpTarget)};
    default: throw std::logic_error("no representative operands for this output");
    }
}

std::string statement(std::string_view keyword, const OptText& op1, const OptText& op2)
{
    std::string text(keyword);
    if (op1) text += " " + *op1;
    if (op2) text += "," + *op2;
    return text;
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    for (std::string_view w : words)
        if (w == word) return true;
    return false;
}

// The standard syntax writes A in ADD, ADC and SBC and leaves it out in the
// other 8-bit operations; IM0 to IM2 are IM with an operand.
std::string zilogOf(std::string_view keyword, const OptText& op1, const OptText& op2)
{
    // For example, "ADD 5" becomes "ADD A,5", "SUB A,B" becomes "SUB B", and "IM1" becomes "IM 1"
    // through substr(2).
    if (isOneOf(keyword, {"ADD", "ADC", "SBC"}) && op1 && !op2) return statement(keyword, "A", op1);
    if (isOneOf(keyword, {"SUB", "AND", "XOR", "OR", "CP"}) && op1 == "A" && op2) return statement(keyword, op2, std::nullopt);
    if (isOneOf(keyword, {"IM0", "IM1", "IM2"})) return statement("IM", std::string(keyword.substr(2)), std::nullopt);
    return statement(keyword, op1, op2);
}

void addForms(std::vector<Form>& forms, std::string_view keyword, const Block& block)
{
    for (const Group& group : block) {
        for (const Rule& rule : group.rules) {
            // The group's guard constrains the first operand, so it joins that operand's two rule
            // tests; the second operand has only its own two.
            std::vector<OperandTest> tests1{group.guard, rule.operand1[0], rule.operand1[1]};
            std::vector<OperandTest> tests2{rule.operand2[0], rule.operand2[1]};
            const bool jumps = useOf(rule, 1) == PieceKind::Jump || useOf(rule, 2) == PieceKind::Jump;
            for (const OptText& op1 : variants(tests1, useOf(rule, 1)))
                for (const OptText& op2 : variants(tests2, useOf(rule, 2))) {
                    Form form{statement(keyword, op1, op2), zilogOf(keyword, op1, op2)};
                    if (!jumps) {
                        forms.push_back(form);
                        continue;
                    }
                    // Each jump text is pushed twice, Backwards then Forwards, with only the reach
                    // differing.
                    for (Reach reach : {Reach::Backwards, Reach::Forwards}) {
                        form.reach = reach;
                        forms.push_back(form);
                    }
                }
        }
    }
}

}  // namespace

std::vector<Form> instructionForms()
{
    std::vector<Form> forms;
    // Each entry of kInstructionRules is a function returning a table; its (keyword, block) pairs
    // add forms in table order.
    for (BlockTable (*rules)() : kInstructionRules)
        for (const auto& [keyword, block] : rules()) addForms(forms, keyword, block);
    return forms;
}
