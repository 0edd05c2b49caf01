#include "elements/format_str.h"

#include <string>

#include "elements/wiring_map.h"

namespace kestrune::elements {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Calls emitText(i, j) for copied stretches mask[i, j) and emitArgument(k) for placeholders.
template <class Text, class Argument>
void walk(const std::string& mask, std::size_t count, Text emitText, Argument emitArgument) {
    std::size_t copied = 0;   // start of the stretch not yet emitted
    std::size_t i = 0;
    while (i < mask.size()) {
        if (mask[i] != '%') {
            ++i;
            continue;
        }
        if (i + 1 < mask.size() && mask[i + 1] == '%') {
            emitText(copied, i + 1);   // up to and including the first '%'
            i += 2;
            copied = i;
            continue;
        }
        std::size_t j = i + 1;
        std::size_t k = 0;
        bool tooLarge = false;
        while (j < mask.size() && isDigit(mask[j])) {
            if (!tooLarge) {
                k = k * 10 + std::size_t(mask[j] - '0');
                tooLarge = k > count;
            }
            ++j;
        }
        if (j > i + 1 && !tooLarge && k >= 1 && k <= count) {
            emitText(copied, i);
            emitArgument(k);
            copied = j;
        }
        i = j;
    }
    emitText(copied, mask.size());
}

}  // namespace

std::size_t THIFormatStr::highestArgument(const std::string& mask, std::size_t count) {
    std::size_t highest = 0;
    walk(mask, count, [](std::size_t, std::size_t) {}, [&](std::size_t k) { if (k > highest) highest = k; });
    return highest;
}

std::string THIFormatStr::format(const std::string& mask, std::size_t count, std::span<const std::string> arguments) {
    std::string out;
    out.reserve(mask.size());
    walk(mask, count,
         [&](std::size_t from, std::size_t to) { out.append(mask, from, to - from); },
         [&](std::size_t k) {
             if (k <= arguments.size()) out += arguments[k - 1];
         });
    return out;
}

namespace {

// The argument a mask consists of alone, copying no text around it ("%1"), or 0.
std::size_t soleArgument(const std::string& mask, std::size_t count) {
    std::size_t sole = 0, placed = 0;
    bool text = false;
    walk(mask, count, [&](std::size_t from, std::size_t to) { text = text || to > from; },
         [&](std::size_t k) {
             sole = k;
             ++placed;
         });
    return !text && placed == 1 ? sole : 0;
}

}  // namespace

void THIFormatStr::doFormat(TData& value, std::uint16_t) {
    const TData none;
    const auto argument = [&](std::size_t k) { return readInput(k < args.size() ? args[k] : DataLink{}, value, none); };
    // A mask of one argument alone ("%1") passes that argument on as a text. It is the highest
    // one the mask names, so those before it are read first, in their order.
    if (const std::size_t sole = soleArgument(mask, count); sole != 0) {
        for (std::size_t k = 0; k + 1 < sole; ++k) argument(k);
        TData out = argument(sole - 1);
        if (!out.isString() || out.next()) out = TData(std::move(out).toText());
        fire(onResult, out);
        return;
    }
    const std::size_t highest = highestArgument(mask, count);
    std::vector<std::string> texts;
    texts.reserve(highest);
    for (std::size_t k = 0; k < highest; ++k) texts.push_back(argument(k).toText());
    TData out(format(mask, count, texts));
    fire(onResult, out);
}

void THIFormatStr::arguments(std::initializer_list<DataLink> links) {
    args.assign(links);
    if (wiring::recording())
        for (std::size_t k = 0; k < args.size(); ++k) wiring::input(*this, "args[" + std::to_string(k) + "]", args[k]);
}

}  // namespace kestrune::elements
