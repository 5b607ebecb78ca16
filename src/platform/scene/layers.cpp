/*
 * Translates layers between content and numbers, where a layer's number is the position of its
 * name in the settings. Reading accepts names or numbers and throws a ContentError for an unknown
 * name, while writing gives numbers.
 */
#include "platform/scene/layers.h"

#include "platform/base/spelling.h"
#include "platform/content/settings.h"
#include "platform/reflect/codec.h"

namespace Platform {
namespace {

int ReadLayer(const Value& value) {
    if (!value.IsText()) return static_cast<int>(Detail::ReadInteger(value, 0, Layers::count - 1));
    const std::string& name = value.Text();
    if (const int layer = Layers::Find(name); layer >= 0) return layer;
    throw ContentError(fmt::format("unknown layer \"{}\"{}", name, DidYouMean(name, Settings::Get().layers)));
}

}  // namespace

int Layers::Find(std::string_view name) {
    const std::vector<std::string>& names = Settings::Get().layers;
    const auto found = std::ranges::find(names, name);
    // Unnamed layers may leave empty entries in the list, so an empty name is refused rather than
    // matched to the first of them.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Layers::NameOf(int layer) {
    const std::vector<std::string>& names = Settings::Get().layers;
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : "";
}

void Codec<LayerNumber>::Read(LayerNumber& layer, const Value& value, Reader&) { layer.value = ReadLayer(value); }

Value Codec<LayerNumber>::Write(const LayerNumber& layer, Writer&) { return layer.value; }

void Codec<LayerMask>::Read(LayerMask& mask, const Value& value, Reader&) {
    if (value.IsNumber()) {
        // Takes the bits as signed or unsigned, so -1 and 4294967295 both set all 32.
        mask.bits = static_cast<std::uint32_t>(Detail::ReadInteger(value, INT32_MIN, UINT32_MAX));
    } else if (value.IsText()) {
        mask = value.Text() == "Everything" ? LayerMask::Everything() : LayerMask::Of(ReadLayer(value));
    } else {
        // An empty list gives an empty mask, and a list of layers 0 and 3 gives 1 | 8 = 9.
        mask = {};
        for (const Value& layer : value.Items()) mask = mask | LayerMask::Of(ReadLayer(layer));
    }
}

Value Codec<LayerMask>::Write(const LayerMask& mask, Writer&) { return std::int64_t{mask.bits}; }

}  // namespace Platform
