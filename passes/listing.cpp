#include "assembler.h"

void LISTLABELS(std::string_view file, std::string_view text, int64_t loadAddress)
{
    LabelTable labels;
    ReferenceList references;
    StatementList statements;
    // A failing line still lists what was entered before it.
    GETLABELS(file, text, loadAddress, labels, references, statements);
    for (const LabelEntry& entry : labels.entries()) STARTLINE({DECIMALTEXT(entry.value, 5), "=", entry.name});
}
