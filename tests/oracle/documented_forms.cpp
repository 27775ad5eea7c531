#include "documented_forms.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// A lower-case word of a row stands for each operand of its class in turn;
// the same word twice in a row stands for the same operand.
struct OperandClass {
    std::string_view name;
    std::vector<std::string> operands;
};

std::vector<std::string> indexedOperands()
{
    std::vector<std::string> operands;
    for (const char* index : {"IX", "IY"})
        for (const char* displacement : {"+0", "+5", "-3", "+127", "-128", ""})
            operands.push_back(std::string("(") + index + displacement + ")");
    return operands;
}

const std::vector<OperandClass> kClasses = {
    {"r", {"B", "C", "D", "E", "H", "L", "A"}},
    {"s", {"B", "C", "D", "E", "H", "L", "A"}},  // a second register, chosen apart from r
    {"m", {"B", "C", "D", "E", "H", "L", "(HL)", "A"}},
    {"ss", {"BC", "DE", "HL", "SP"}},
    {"qq", {"BC", "DE", "HL", "AF"}},
    {"x", {"IX", "IY"}},
    {"(x+d)", indexedOperands()},
    {"n", {"0", "5", "255"}},
    {"nn", {"0", "1234H", "65535"}},
    {"(n)", {"(0)", "(5)", "(255)"}},
    {"(nn)", {"(0)", "(1234H)", "(65535)"}},
    {"cc", {"NZ", "Z", "NC", "C", "PO", "PE", "P", "M"}},
    {"jc", {"NZ", "Z", "NC", "C"}},
    {"e", {kJumpTarget}},
    {"b", {"0", "1", "2", "3", "4", "5", "6", "7"}},
    {"t", {"0", "8", "16", "24", "32", "40", "48", "56"}},
};

// The form as keldo reads it and, when it is written otherwise, in the
// standard Zilog syntax. Keldo takes A as understood in the 8-bit
// arithmetic (with its own choice of registers per keyword), writes the
// interrupt modes as keywords of their own, and names restarts in decimal.
struct Row {
    std::string_view keldo;
    std::string_view zilog = {};
};

const std::vector<Row> kRows = {
    // No operands.
    {"NOP"}, {"RLCA"}, {"RRCA"}, {"RLA"}, {"RRA"}, {"DAA"}, {"CPL"}, {"SCF"}, {"CCF"}, {"HALT"},
    {"EXX"}, {"DI"}, {"EI"}, {"NEG"}, {"RETN"}, {"RETI"}, {"RRD"}, {"RLD"},
    {"LDI"}, {"CPI"}, {"INI"}, {"OUTI"}, {"LDD"}, {"CPD"}, {"IND"}, {"OUTD"},
    {"LDIR"}, {"CPIR"}, {"INIR"}, {"OTIR"}, {"LDDR"}, {"CPDR"}, {"INDR"}, {"OTDR"},
    {"IM0", "IM 0"}, {"IM1", "IM 1"}, {"IM2", "IM 2"},
    {"IM 0"}, {"IM 1"}, {"IM 2"},

    // 8-bit arithmetic and logic.
    {"ADD A,m"}, {"ADD m", "ADD A,m"}, {"ADD A,(x+d)"}, {"ADD A,n"}, {"ADD n", "ADD A,n"},
    {"ADC A,m"}, {"ADC A", "ADC A,A"}, {"ADC (HL)", "ADC A,(HL)"}, {"ADC A,(x+d)"}, {"ADC A,n"},
    {"SUB m"}, {"SUB A,m", "SUB m"}, {"SUB (x+d)"}, {"SUB n"}, {"SUB A,n", "SUB n"},
    {"SBC A,m"}, {"SBC (HL)", "SBC A,(HL)"}, {"SBC A,(x+d)"}, {"SBC A,n"},
    {"AND m"}, {"AND (x+d)"}, {"AND n"},
    {"XOR m"}, {"XOR (x+d)"}, {"XOR n"},
    {"OR m"}, {"OR (x+d)"}, {"OR n"},
    {"CP m"}, {"CP (x+d)"}, {"CP n"},
    {"INC m"}, {"INC (x+d)"},
    {"DEC m"}, {"DEC (x+d)"},

    // 16-bit arithmetic.
    {"ADD HL,ss"}, {"ADD x,BC"}, {"ADD x,DE"}, {"ADD x,x"}, {"ADD x,SP"},
    {"ADC HL,ss"}, {"SBC HL,ss"},
    {"INC ss"}, {"INC x"}, {"DEC ss"}, {"DEC x"},

    // 8-bit loads.
    {"LD r,s"}, {"LD r,(HL)"}, {"LD r,(x+d)"}, {"LD r,n"},
    {"LD (HL),r"}, {"LD (HL),n"}, {"LD (x+d),r"}, {"LD (x+d),n"},
    {"LD A,(BC)"}, {"LD A,(DE)"}, {"LD A,(nn)"}, {"LD (BC),A"}, {"LD (DE),A"}, {"LD (nn),A"},
    {"LD A,I"}, {"LD A,R"}, {"LD I,A"}, {"LD R,A"},

    // 16-bit loads.
    {"LD ss,nn"}, {"LD x,nn"}, {"LD ss,(nn)"}, {"LD x,(nn)"}, {"LD (nn),ss"}, {"LD (nn),x"},
    {"LD SP,HL"}, {"LD SP,x"},

    // Stack and exchange.
    {"PUSH qq"}, {"PUSH x"}, {"POP qq"}, {"POP x"},
    {"EX DE,HL"}, {"EX AF,AF"}, {"EX AF,AF'"}, {"EX (SP),HL"}, {"EX (SP),x"},

    // Jumps, calls, returns and restarts.
    {"JP nn"}, {"JP cc,nn"}, {"JP (HL)"}, {"JP (x)"},
    {"JR e"}, {"JR jc,e"}, {"DJNZ e"},
    {"CALL nn"}, {"CALL cc,nn"},
    {"RET"}, {"RET cc"},
    {"RST t"},

    // Ports.
    {"IN r,(C)"}, {"IN A,(n)"}, {"OUT (C),r"}, {"OUT (n),A"},

    // Rotates, shifts and bits.
    {"RLC m"}, {"RLC (x+d)"}, {"RRC m"}, {"RRC (x+d)"}, {"RL m"}, {"RL (x+d)"}, {"RR m"}, {"RR (x+d)"},
    {"SLA m"}, {"SLA (x+d)"}, {"SRA m"}, {"SRA (x+d)"}, {"SRL m"}, {"SRL (x+d)"},
    {"BIT b,m"}, {"BIT b,(x+d)"}, {"RES b,m"}, {"RES b,(x+d)"}, {"SET b,m"}, {"SET b,(x+d)"},
};

// A run of literal text, or one operand class.
struct Part {
    std::string text;
    const OperandClass* operandClass = nullptr;
};

// Literal text is upper case; at each lower-case letter the longest class
// name that stands there is taken.
std::vector<Part> partsOf(std::string_view pattern)
{
    std::vector<Part> parts;
    size_t at = 0;
    while (at < pattern.size()) {
        const OperandClass* found = nullptr;
        for (const OperandClass& c : kClasses)
            if (pattern.substr(at, c.name.size()) == c.name && (!found || c.name.size() > found->name.size()))
                found = &c;
        if (found) {
            parts.push_back({{}, found});
            at += found->name.size();
            continue;
        }
        if (pattern[at] >= 'a' && pattern[at] <= 'z')
            throw std::logic_error("no operand class at " + std::string(pattern.substr(at)));
        if (parts.empty() || parts.back().operandClass) parts.push_back({});
        parts.back().text.push_back(pattern[at++]);
    }
    return parts;
}

void expand(const Row& row, std::vector<Form>& forms)
{
    const std::vector<Part> keldo = partsOf(row.keldo);
    const std::vector<Part> zilog = partsOf(row.zilog.empty() ? row.keldo : row.zilog);
    std::vector<const OperandClass*> used;
    for (const Part& part : keldo)
        if (part.operandClass && std::find(used.begin(), used.end(), part.operandClass) == used.end())
            used.push_back(part.operandClass);
    const auto slotOf = [&](const OperandClass* c) {
        const auto at = std::find(used.begin(), used.end(), c);
        if (at == used.end()) throw std::logic_error("a class only in the Zilog form of " + std::string(row.keldo));
        return static_cast<size_t>(at - used.begin());
    };
    const bool jumps = std::any_of(used.begin(), used.end(), [](const OperandClass* c) { return c->name == "e"; });

    std::vector<size_t> choice(used.size(), 0);
    for (;;) {
        const auto textOf = [&](const std::vector<Part>& parts) {
            std::string text;
            for (const Part& part : parts)
                text += part.operandClass ? part.operandClass->operands[choice[slotOf(part.operandClass)]] : part.text;
            return text;
        };
        Form form{textOf(keldo), textOf(zilog)};
        if (jumps) {
            for (Reach reach : {Reach::Backwards, Reach::Forwards}) {
                form.reach = reach;
                forms.push_back(form);
            }
        } else {
            forms.push_back(form);
        }
        size_t i = 0;
        while (i < used.size() && ++choice[i] == used[i]->operands.size()) choice[i++] = 0;
        if (i == used.size()) return;
    }
}

}  // namespace

std::vector<Form> documentedForms()
{
    std::vector<Form> forms;
    for (const Row& row : kRows) expand(row, forms);
    return forms;
}
