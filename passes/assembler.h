// The assembler's passes and its run: MAIN, the load address, the label and
// code passes, files compiled with their libraries (the search for those is
// in libraries.h), and the label listing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program_code.h"
#include "scanner.h"
#include "services.h"
#include "statement_list.h"

// One run from the banner to the exit code, which it returns.
int MAIN(const OptText& source, const OptText& option);

// The load address from the first statement, which must be ORG; none
// after its message.
std::optional<int64_t> GETORG(std::string_view file, std::string_view text);

// The label pass of one file from its start address: fills the file's
// labels and references and the run's parameters, and keeps the statements
// up to END for the code pass. The end address, or none after a message;
// the tables keep what was entered before it.
std::optional<int64_t> GETLABELS(std::string_view file, std::string_view text, int64_t start, LabelTable& labels,
                                 ReferenceList& references, StatementList& statements);

// Both passes of one file with the libraries it includes, which follow
// its own code depth first. The library table belongs to the run.
std::optional<ProgramCode> COMPILE(std::string_view file, std::string_view text, int64_t start,
                                   LabelTable& libraries);
// The code pass of one file over the statements that its label pass kept,
// from the same start address, with its complete label table: its bytes
// go into that piece of the code. Their number, or none after a message.
// The scanner is deterministic, so these are the statements a second scan
// would give.
std::optional<int64_t> GETBLOCK(std::string_view file, const StatementList& statements, int64_t start,
                                const LabelTable& labels, ProgramCode& code, size_t piece);

// The main file's label pass, then one line per entry of its label table.
void LISTLABELS(std::string_view file, std::string_view text, int64_t loadAddress);
