// The sweep: every accepted instruction form, assembled by keldo and by an
// independent assembler, compared slot by slot. A missing oracle fails.
#include <gtest/gtest.h>

#include "forms.h"
#include "gnu_as.h"
#include "rules.h"
#include "sandbox.h"
#include "sweep.h"
#include "tape_code.h"

namespace {

constexpr size_t LOADADDRESS = 32768;

std::string slotOf(const std::string& code, const Slot& slot)
{
    if (slot.offset >= code.size()) return {};
    std::string bytes = code.substr(slot.offset, slot.size);
    while (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
    return bytes;
}

}  // namespace

TEST(Oracle, EveryFormGivesTheBytesOfTheIndependentAssembler)
{
    const std::vector<Form> forms = instructionForms();
    const Sweep sweep = sweepOf(forms, LOADADDRESS);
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

TEST(Oracle, TheSweepHoldsEveryInstructionKeyword)
{
    const std::vector<Form> forms = instructionForms();
    for (const BlockTable& table : {NOOPERANDRULES(), ARITHMETICRULES(), LOADRULES(), JUMPRULES(), BITRULES()})
        for (const auto& entry : table) {
            const std::string keyword(entry.first);
            bool found = false;
            for (const Form& form : forms)
                found = found || form.text == keyword || form.text.rfind(keyword + " ", 0) == 0;
            EXPECT_TRUE(found) << keyword;
        }
}
