/*
 * First pass: walks the source lines, entering each label at the running address, EQU names in
 * this file's table and DEFP names in the run's parameters, and recording every name an operand
 * uses. Each statement is encoded here only to learn its size, which advances the counter. END
 * stops the walk. The parameters are then copied into the file's labels, and the final counter
 * goes back to the caller as the end address.
 */
#include "assembler.h"
#include "encoder.h"

namespace {

// The value of an EQU or DEFP name: its operand as a 16-bit word, with the
// parameters and this file's labels entered so far.
std::optional<LabelEntry> definition(std::string_view file, int64_t line, const Statement& statement,
                                     const LabelTable& labels)
{
    // A definition needs a label and exactly one operand.
    if (ISBLANK(statement.label) || ISBLANK(statement.operand1) || !ISBLANK(statement.operand2)) {
        POSITIONMESSAGE(file, msg::NOT_RECOGNIZED, line);
        return std::nullopt;
    }
    const std::string& name = *statement.label;
    // A name taken by a parameter or by a label or EQU of this file is refused.
    if (FINDLABEL(RUN().parameters, name) || FINDLABEL(labels, name)) {
        POSITIONMESSAGE(file, std::string(msg::ALREADY_DEFINED) + UPPERCASE(name), line);
        return std::nullopt;
    }
    int64_t value = GETVAL16(OP16(file, *statement.operand1, &labels, line));
    return LabelEntry{name, value, line};
}

// Each name found in the operand is kept in order with its line, repeats included, so one line can
// add several uses.
void recordUses(const OptText& operand, int64_t line, ReferenceList& references)
{
    if (ISBLANK(operand)) return;
    for (std::string& name : LABELNAMES(*operand)) references.append(Reference{std::move(name), line});
}

// Every parameter so far joins the file's labels; a name already there is
// reported at the line of its DEFP.
bool copyParameters(std::string_view file, LabelTable& labels)
{
    // This runs only after the walk, so a parameter clashes with any label of the file, even one
    // defined after its DEFP.
    for (const LabelEntry& parameter : RUN().parameters.entries()) {
        if (FINDLABEL(labels, parameter.name)) {
            POSITIONMESSAGE(file, std::string(msg::ALREADY_DEFINED) + UPPERCASE(parameter.name), parameter.line);
            return false;
        }
        labels.append(parameter);
    }
    return true;
}

}  // namespace

std::optional<int64_t> GETLABELS(std::string_view file, std::string_view text, int64_t start, LabelTable& labels,
                                 ReferenceList& references)
{
    int64_t counter = start;
    bool failed = false;
    bool ended = false;
    auto visit = [&](int64_t line, const Statement& statement) {
        std::string mnemonic = UPPERCASE(statement.mnemonic);
        // The mnemonic is compared upper-cased, and no line after END is scanned or checked.
        if (mnemonic == "END") {
            ended = true;
            return false;
        }
        if (mnemonic == "DEFP" || mnemonic == "EQU") {
            auto entry = definition(file, line, statement, labels);
            if (!entry) {
                failed = true;
                return false;
            }
            if (mnemonic == "DEFP") RUN().parameters.append(std::move(*entry));
            else labels.append(std::move(*entry));
            return true;
        }
        if (!ISBLANK(statement.label)) {
            // Only this file's labels are checked here, and parameters are checked later by
            // copyParameters.
            if (FINDLABEL(labels, *statement.label)) {
                POSITIONMESSAGE(file, std::string(msg::ALREADY_DEFINED) + UPPERCASE(*statement.label), line);
                failed = true;
                return false;
            }
            labels.append(LabelEntry{*statement.label, counter, line});
        }
        recordUses(statement.operand1, line, references);
        recordUses(statement.operand2, line, references);
        // The label table so far goes in the second label slot, because only the byte count is
        // used.
        auto bytes = GETSTMT(file, counter, statement.mnemonic, statement.operand1, statement.operand2, line,
                             nullptr, &labels);
        if (!bytes) {
            failed = true;
            return false;
        }
        counter += static_cast<int64_t>(bytes->size());
        return true;
    };
    bool scanned = SCANLINES(file, text, visit);
    // A rejected line or a failed statement gives none, and reaching END or the last line gives
    // the counter.
    if (failed || (!scanned && !ended)) return std::nullopt;
    if (!copyParameters(file, labels)) return std::nullopt;
    // The address just past the file's code, for example 0x8005 after five bytes from 0x8000, is
    // where COMPILE places the libraries.
    return counter;
}
