/*
 * Builds the sweep's two parallel sources, placing each form at the start of a slot of its own at
 * the same offset in both. Writer appends every line to keldo's text, with CR LF endings and
 * absolute ORG addresses, and to the oracle's text, with .org offsets from the section start.
 * sweepOf walks the forms, accumulating offsets and recording each slot. A marker byte follows
 * each form.
 */
#include "sweep.h"

#include "text.h"

namespace {

constexpr size_t kPlainSlot = 8;
// A jump slot holds the jump and its label 128 bytes behind it or 129
// ahead of its start, the distances -128 and 127.
constexpr size_t kJumpSlot = 256;
// A relative jump is two bytes and counts from its end. Backwards, the label is at the slot start
// and the jump at 126: 0 - (126 + 2) = -128. Forwards, the jump is at the start and the label at
// 129: 129 - 2 = 127.
constexpr size_t kBackwards = 126;
constexpr size_t kForwards = 129;

class Writer {
public:
    // Only keldo's source opens with an ORG at the load address; the oracle's offsets are relative
    // to its section.
    explicit Writer(size_t loadAddress) : load_(loadAddress) { keldo("ORG " + std::to_string(load_)); }

    void at(size_t offset)
    {
        keldo("ORG " + std::to_string(load_ + offset));
        zilog(".org " + std::to_string(offset));
    }
    void label(const std::string& name)
    {
        keldo(name);
        zilog(name + ":");
    }
    void form(const Form& form, const std::string& target)
    {
        // The placeholder is replaced by this form's own label in both texts.
        keldo(std::string(" ").append(REPLACEALL(form.text, kJumpTarget, target)));
        zilog(std::string(" ").append(REPLACEALL(form.zilog, kJumpTarget, target)));
    }
    void marker()
    {
        keldo(" DEFB " + std::to_string(kSlotMarker));
        zilog(" .byte " + std::to_string(kSlotMarker));
    }

    std::string keldoText;
    std::string zilogText;

private:
    void keldo(const std::string& line) { keldoText += line + "\r\n"; }
    void zilog(const std::string& line) { zilogText += line + "\n"; }
    size_t load_;
};

}  // namespace

Sweep sweepOf(const std::vector<Form>& forms, size_t loadAddress)
{
    Writer out(loadAddress);
    Sweep sweep;
    size_t offset = 0;
    for (size_t i = 0; i < forms.size(); ++i) {
        const Form& form = forms[i];
        // Labels J0, J1 and so on are unique because each takes the form's index.
        const std::string target = std::string("J").append(std::to_string(i));
        const size_t size = form.reach == Reach::None ? kPlainSlot : kJumpSlot;
        out.at(offset);
        switch (form.reach) {
        case Reach::None: out.form(form, target); break;
        case Reach::Backwards:
            out.label(target);
            out.at(offset + kBackwards);
            out.form(form, target);
            break;
        case Reach::Forwards:
            out.form(form, target);
            out.at(offset + kForwards);
            out.label(target);
            break;
        }
        // The marker comes right after the form, so a form whose length differs from the oracle's
        // moves the marker within the slot.
        out.marker();
        sweep.slots.push_back({offset, size});
        offset += size;
    }
    sweep.keldo = out.keldoText;
    sweep.zilog = out.zilogText;
    return sweep;
}
