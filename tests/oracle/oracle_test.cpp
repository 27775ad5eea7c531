// The sweep: every documented instruction form, assembled by keldo and by
// an independent assembler, compared slot by slot; and the rules accept
// exactly the documented forms. A missing oracle fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "documented_forms.h"
#include "forms.h"
#include "gnu_as.h"
#include "rules.h"
#include "sandbox.h"
#include "sweep.h"
#include "tape_code.h"

namespace {

constexpr size_t kLoadAddress = 32768;

std::string slotOf(const std::string& code, const Slot& slot)
{
    if (slot.offset >= code.size()) return {};
    std::string bytes = code.substr(slot.offset, slot.size);
    while (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
    return bytes;
}

bool before(const Form& a, const Form& b)
{
    return std::tie(a.text, a.zilog, a.reach) < std::tie(b.text, b.zilog, b.reach);
}

std::vector<Form> sorted(std::vector<Form> forms)
{
    std::sort(forms.begin(), forms.end(), before);
    return forms;
}

// The forms of the first sorted list that the second lacks, one a line; a
// form twice in the first and once in the second is lacking once.
std::string lacking(const std::vector<Form>& first, const std::vector<Form>& second)
{
    std::vector<Form> missing;
    std::set_difference(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(missing), before);
    std::ostringstream text;
    for (const Form& form : missing)
        text << form.text << " (" << form.zilog << (form.reach == Reach::None ? "" : ", a jump") << ")\n";
    return text.str();
}

}  // namespace

TEST(Oracle, EveryDocumentedFormGivesTheBytesOfTheIndependentAssembler)
{
    const std::vector<Form> forms = documentedForms();
    const Sweep sweep = sweepOf(forms, kLoadAddress);
    Sandbox box;
    std::string failure;
    const auto expected = assembleWithGnu(box.dir(), sweep.zilog, failure);
    ASSERT_TRUE(expected) << failure;

    box.write("sweep.asm", sweep.keldo);
    const RunResult run = box.run({"sweep.asm"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string code = codeOfTape(box.read("sweep.TAP"));
    EXPECT_EQ(code.size(), expected->size());
    for (size_t i = 0; i < forms.size(); ++i) {
        const std::string mine = slotOf(code, sweep.slots[i]);
        const std::string theirs = slotOf(*expected, sweep.slots[i]);
        EXPECT_EQ(toHex(mine), toHex(theirs)) << forms[i].text << " (oracle: " << forms[i].zilog << ")";
    }
}

TEST(Oracle, TheRulesAcceptExactlyTheDocumentedForms)
{
    const std::vector<Form> documented = sorted(documentedForms());
    const std::vector<Form> ruled = sorted(instructionForms());
    EXPECT_EQ(lacking(documented, ruled), "") << "documented forms that no rule accepts";
    EXPECT_EQ(lacking(ruled, documented), "") << "forms that rules accept but nothing documents";
}

TEST(Oracle, TheSweepHoldsEveryInstructionKeyword)
{
    const std::vector<Form> forms = documentedForms();
    for (BlockTable (*rules)() : kInstructionRules)
        for (const auto& entry : rules()) {
            const std::string keyword(entry.first);
            bool found = false;
            for (const Form& form : forms)
                found = found || form.text == keyword || form.text.rfind(keyword + " ", 0) == 0;
            EXPECT_TRUE(found) << keyword;
        }
}
