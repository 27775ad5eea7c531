#include "operands.h"

#include <stdexcept>

// Placeholders until the operand encoders are written.
std::string OP8(std::string_view, std::string_view, const LabelTable*, int64_t) { throw std::logic_error("OP8"); }
std::string OP16(std::string_view, std::string_view, const LabelTable*, int64_t) { throw std::logic_error("OP16"); }
std::string OPDSP(std::string_view, std::string_view, const LabelTable*, int64_t) { throw std::logic_error("OPDSP"); }
std::string OPJRL(std::string_view, int64_t, std::string_view, const LabelTable*, int64_t) { throw std::logic_error("OPJRL"); }
std::string OPPRT(std::string_view, std::string_view, const LabelTable*, int64_t) { throw std::logic_error("OPPRT"); }
std::string OPSTR(std::string_view, std::string_view, int64_t) { throw std::logic_error("OPSTR"); }
std::string OP8LIST(std::string_view, std::string_view, const LabelTable*, int64_t) { throw std::logic_error("OP8LIST"); }
std::string OP16LIST(std::string_view, std::string_view, const LabelTable*, int64_t) { throw std::logic_error("OP16LIST"); }
int64_t GETVAL16(std::string_view) { throw std::logic_error("GETVAL16"); }
std::string WORDOF(const Number&) { throw std::logic_error("WORDOF"); }
