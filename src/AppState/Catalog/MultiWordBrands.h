#pragma once

#include <array>
#include <string_view>

namespace lq {

// clang-format off
/// The catalog has no field for a model's brand. It is the first word of the name, except for these.
inline constexpr auto multiWordBrands = std::to_array<std::string_view>({
    "64 Audio", "Acoustic Research", "Allen & Heath", "Alpha & Delta", "Altec Lansing", "Ambient Acoustics",
    "Ambient Dynamics", "Andover Audio", "Aroma Audio", "Astell & Kern", "ASTRO Gaming", "Atomic Floyd", "Aure Audio",
    "Austrian Audio", "Bang & Olufsen", "Binary Acoustics", "Bowers & Wilkins", "Cambridge Audio", "Campfire Audio",
    "Canal Works", "Cat Ear Audio", "Clear Tune", "Cooler Master", "Cosmic Ears", "Craft Ears", "Custom Art",
    "Dan Clark Audio", "Dita Audio", "Dynamic Motion", "Effect Audio", "Empire Ears", "ES Lab", "Eternal Melody",
    "Fearless Audio", "Final Audio", "Fir Audio", "Fischer Audio", "Flicker Ear", "Future Sonics", "Geek Wold",
    "Gold Planar", "Harman Kardon", "Heir Audio", "HiFi Boy", "House of Marley", "IMR Acoustics", "Itsfit Lab",
    "Jade Audio", "JH Audio", "JLab Audio", "Jomo Audio", "Just Ear", "Kiwi Ears", "Kojo Technology", "Kumitate Lab",
    "Lark Studio", "LH Labs", "Light Harmonic", "Lime Ears", "LZ Hi-Fi Audio", "Mark Levinson", "Master & Dynamic",
    "MEE Audio", "Metal Magic Research", "MiM Audio", "Modhouse Audio", "Muse HiFi", "NF Audio", "Noble Audio",
    "NocturnaL Audio", "Nostalgia Audio", "NS Audio", "Origami Audio", "Pai Audio", "Periodic Audio", "Polk Audio",
    "Prisma Audio", "Queen of Audio", "Rosson Audio Design", "Seek Real Audio", "Simgot Audio", "Spiral Ear",
    "Spirit Torino", "Status Audio", "Steven Slate Audio", "Symphonium Audio", "TAGO STUDIO", "Tansio Mirai",
    "TForce Yuan Li", "Tin HiFi", "Tralucent Audio", "Turtle Beach", "Ultimate Ears", "Under Armour", "Unique Melody",
    "Unknown Custom", "Venture Electronics", "Vision Ears", "Warwick Acoustics", "Zero Audio",
});
// clang-format on

}  // namespace lq
