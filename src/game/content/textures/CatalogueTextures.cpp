/*
 * Paints the textures of the store's catalogue in code: clothes, skin, faces, hair, caps, rackets,
 * hard courts and character portraits. Registration ties a painting function to each resource
 * path, and the picture is made when that function is called. The store's tables link textures,
 * items and characters, while the tables here give the colours, so both must keep the same order.
 * Pictures are painted from back to front with y running upwards, and end with grain from a fixed
 * seed, so a texture looks the same each time.
 */
#include "game/content/textures/CatalogueTextures.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "game/content/textures/TexturePainter.h"
#include "game/store/Store.h"

namespace game {
namespace {

using eng::Texture;
using glm::vec4;

// Splits 0xRRGGBB into channels from 0 to 1: 0xf08a24 gives 240, 138 and 36, each divided by 255,
// so about 0.94, 0.54 and 0.14.
constexpr vec4 Rgb(unsigned hex, float alpha = 1.f) {
    return vec4(((hex >> 16) & 0xff) / 255.f, ((hex >> 8) & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha);
}

constexpr vec4 kWhite = Rgb(0xffffff);

enum class Pattern { Plain, Hoops, SidePanels, Pinstripes, Sash, Checks, Dots, Chevrons };

// One item's design. The collar must stay off for items that are painted with a skin colour, since
// the neckline is drawn last and would cover it.
struct ClothesLook {
    vec4 base;
    vec4 accent;
    Pattern pattern;
    bool collar;  // polo shirts; vests show the neckline instead
};

// By store item: six male items, five female ones.
constexpr std::array<ClothesLook, Store::kManClothesItems> kManLooks = {{
    {Rgb(0xf4f6f8), Rgb(0x1f3a68), Pattern::Hoops, false},
    {Rgb(0xc8283a), Rgb(0xffffff), Pattern::SidePanels, false},
    {Rgb(0x5fb4e6), Rgb(0xffffff), Pattern::Plain, true},
    {Rgb(0x2f8f4e), Rgb(0xdcefe0), Pattern::Pinstripes, true},
    {Rgb(0x22252b), Rgb(0xf2c230), Pattern::Sash, true},
    {Rgb(0xf08a24), Rgb(0xfff1dc), Pattern::Checks, true},
}};
constexpr std::array<ClothesLook, Store::kGirlClothesItems> kGirlLooks = {{
    {Rgb(0xee7fb0), Rgb(0xffffff), Pattern::SidePanels, false},
    {Rgb(0xa994dc), Rgb(0xf7f3ff), Pattern::Hoops, false},
    {Rgb(0x1fa6a0), Rgb(0xffffff), Pattern::Dots, false},
    {Rgb(0xf2735f), Rgb(0xfff0ea), Pattern::Chevrons, false},
    {Rgb(0xe4b83a), Rgb(0xffffff), Pattern::Checks, false},
}};

// Indexed by the skin numbers in the store's outfit tables; reordering the colours would change
// the skin of existing characters.
constexpr std::array<vec4, Store::ARMS_AND_LEGS_NUMBER> kManSkins = {Rgb(0x6b4530), Rgb(0xf2cdb0)};
constexpr std::array<vec4, Store::GIRL_ARMS_AND_LEGS> kGirlSkins = {Rgb(0x664029), Rgb(0xf6d8c4),
                                                                   Rgb(0xe2b487)};
constexpr std::array<vec4, Store::HAIR_NUMBER> kManHair = {Rgb(0x4a2f1c), Rgb(0x17130f), Rgb(0xd6b25e)};
constexpr std::array<vec4, Store::GIRL_HAIR_NUMBER> kGirlHair = {Rgb(0xb58245), Rgb(0x1c1611), Rgb(0x2b211b)};
constexpr std::array<vec4, Store::CAP_NUMBER> kCaps = {Rgb(0xf7f7f7), Rgb(0x1f3a68), Rgb(0xd12d2d), Rgb(0x222222),
                                                      Rgb(0x2f9a55), Rgb(0x56b8ea), Rgb(0xf08a24)};
struct RacketLook {
    vec4 frame;
    vec4 strings;
};
constexpr std::array<RacketLook, Store::RACKET_NUMBER> kRackets = {{
    {Rgb(0xd12d2d), Rgb(0xf4f4f4)},
    {Rgb(0x2456b4), Rgb(0xf4f4f4)},
    {Rgb(0xf4f4f4), Rgb(0x8fd14f)},
    {Rgb(0xf2c230), Rgb(0x2a2a2a)},
    {Rgb(0x1d1d1d), Rgb(0xf08a24)},
    {Rgb(0x7a3fc0), Rgb(0xf4f4f4)},
    {Rgb(0xb9bec6), Rgb(0xe0b23a)},
}};
// Inside colour first, then the surround. The index is the colour number that MatchCourt uses to
// pick the two court textures.
constexpr std::array<HardCourtColours, Store::COURT_TEXTURE_NUMBER> kCourts = {{
    {Rgb(0x2f6fb5), Rgb(0x3f8f57)},
    {Rgb(0x4f9c5a), Rgb(0x2f6b3e)},
    {Rgb(0x6a4fa0), Rgb(0x8b93a0)},
    {Rgb(0xa7523c), Rgb(0x3d7a4c)},
    {Rgb(0x2b4f8f), Rgb(0x5a8fc8)},
}};

// Parts of the 3D models and courts are seen small and at an angle, so they
// get mipmaps; portraits are drawn flat in the UI.
std::shared_ptr<Texture> Finish(TexturePainter& p, unsigned seed, Texture::Filter filter = Texture::Filter::Mipmap,
                                Texture::Wrap wrap = Texture::Wrap::Clamp, float grain = 0.035f) {
    // Grain comes last so that it lies over everything painted before.
    p.Grain(grain, seed);
    return Texture::FromImage(p.image(), filter, wrap);
}

// A shirt or dress laid out with the neck at the top; a skin-specific version
// shows that skin at the neckline.
std::shared_ptr<Texture> PaintClothes(const ClothesLook& look, std::optional<vec4> skin, unsigned seed) {
    // The first rows are the bottom of the garment, so the hem is at y = 0 and the neck at y = 64.
    TexturePainter p(64, 64, look.base);
    switch (look.pattern) {
        case Pattern::Plain: break;
        case Pattern::Hoops: p.Stripes(false, 12, 5, 0, look.accent); break;
        case Pattern::SidePanels:
            p.Rect(0, 0, 10, 64, look.accent);
            p.Rect(54, 0, 10, 64, look.accent);
            break;
        case Pattern::Pinstripes: p.Stripes(true, 8, 1, 3, look.accent); break;
        case Pattern::Sash: p.Diagonals(64, 14, look.accent); break;
        // The checks are partly transparent, so the base colour shows through and softens them.
        case Pattern::Checks: p.Checks(8, vec4(glm::vec3(look.accent), 0.55f)); break;
        case Pattern::Dots: p.Dots(12, 2.6f, look.accent); break;
        case Pattern::Chevrons: p.Chevrons(14, 4, look.accent); break;
    }
    // Painted after the pattern, so the hem stays one darker shade of the base whatever the
    // pattern is.
    p.Rect(0, 0, 64, 4, vec4(glm::vec3(look.base) * 0.75f, 1.f));  // hem
    if (look.collar) {
        // A white strip at the neck, then a piece in the base colour centred on the top edge,
        // which leaves white on both sides as the collar.
        p.Rect(18, 56, 28, 8, kWhite);
        p.Ellipse(32, 64, 8, 6, look.base);
    }
    // The centre lies on the top edge, so only the lower half falls inside the picture and forms a
    // round neckline.
    if (skin) p.Ellipse(32, 64, 12, 9, *skin);
    return Finish(p, seed);
}

// Finds the skin for which a shirt texture was made. Only the first two items are searched, the
// ones without a collar; every other texture returns nothing and is painted without a neckline.
std::optional<vec4> ManClothesSkin(int texture) {
    for (int item = 0; item < 2; ++item)
        for (int s = 0; s < Store::ARMS_AND_LEGS_NUMBER; ++s)
            if (Store::AI_Man_Clothes[item][s] == texture) return kManSkins[s];
    return std::nullopt;
}

// Goes from the texture to its item and then looks along that item's row for the texture; the
// column is the skin. A texture that is not in the row gets the first skin.
vec4 GirlClothesSkin(int texture) {
    int item = Store::AI_Girl_clothes_to_picture[texture];
    for (int s = 0; s < Store::GIRL_ARMS_AND_LEGS; ++s)
        if (Store::AI_Girl_picture_to_clothes[item][s] == texture) return kGirlSkins[s];
    return kGirlSkins[0];
}

// A face takes the skin of the first character who wears it.
vec4 ManFaceSkin(int face) {
    // A row with a negative skin number is passed over, as the number is used directly as an
    // index. A face that nobody wears gets the second skin.
    for (const auto& row : Store::AI_Body_limb)
        if (row[4] == face && row[0] >= 0) return kManSkins[row[0]];
    return kManSkins[1];
}
// Works like ManFaceSkin, but the female table keeps the face in column 5 instead of 4.
vec4 GirlFaceSkin(int face) {
    for (const auto& row : Store::AI_girl_limb)
        if (row[5] == face && row[0] >= 0) return kGirlSkins[row[0]];
    return kGirlSkins[1];
}

struct FaceShape {
    float eyeGap;
    float eyeSize;
    float browWeight;
    float mouthWidth;
};
// Indexed by face number for both sexes, so neither face list may grow past the number of shapes
// here.
constexpr std::array<FaceShape, 5> kFaceShapes = {{
    {10.f, 3.0f, 2.f, 8.f}, {11.f, 3.2f, 3.f, 9.f}, {9.f, 2.8f, 2.f, 7.f}, {12.f, 3.0f, 3.f, 10.f},
    {10.5f, 3.4f, 1.f, 8.5f},
}};

// The front of the head: eyes, brows, nose and mouth on the skin.
void PaintFeatures(TexturePainter& p, vec4 skin, const FaceShape& f, float cx, float cy, float scale, bool girl) {
    vec4 dark = Rgb(0x2a1c14);
    for (float side : {-1.f, 1.f}) {
        float ex = cx + side * f.eyeGap * 0.5f * scale;
        p.Ellipse(ex, cy, f.eyeSize * scale, f.eyeSize * 0.7f * scale, kWhite);
        p.Ellipse(ex, cy, f.eyeSize * 0.5f * scale, f.eyeSize * 0.55f * scale, dark);
        // The added 0.5 rounds the brow's thickness: weight 1 at scale 0.75 gives 1.25 and so one
        // pixel, where plain truncation would give none.
        p.Rect(static_cast<int>(ex - 3.f * scale), static_cast<int>(cy + 4.f * scale), static_cast<int>(6.f * scale),
               static_cast<int>(f.browWeight * scale + 0.5f), dark);
        if (girl) p.Ellipse(ex, cy - 7.f * scale, 3.f * scale, 2.f * scale, Rgb(0xe86a6a, 0.35f));
    }
    // Smaller y is lower in the picture, so the nose and then the mouth are placed by subtracting
    // from the eye height.
    p.Ellipse(cx, cy - 5.f * scale, 1.6f * scale, 2.6f * scale, vec4(glm::vec3(skin) * 0.82f, 1.f));
    p.Ellipse(cx, cy - 11.f * scale, f.mouthWidth * 0.5f * scale, 1.4f * scale, Rgb(girl ? 0xc4484f : 0x8e4a3c));
}

std::shared_ptr<Texture> PaintFace(int face, bool girl) {
    vec4 skin = girl ? GirlFaceSkin(face) : ManFaceSkin(face);
    TexturePainter p(64, 64, skin);
    PaintFeatures(p, skin, kFaceShapes[face], 32.f, 36.f, 1.5f, girl);
    // Only odd-numbered male faces get it. It covers y 4 to 14, below the mouth at 36 - 11 * 1.5 =
    // 19.5.
    if (!girl && face % 2 == 1) p.Rect(14, 4, 36, 10, vec4(glm::vec3(skin) * 0.7f, 0.35f));  // stubble
    return Finish(p, 100u + face + (girl ? 10u : 0u));
}

std::shared_ptr<Texture> PaintSkin(vec4 skin, unsigned seed) {
    TexturePainter p(16, 16, skin);
    // Darker strips along both sides shade the limb's edges.
    p.Rect(0, 0, 4, 16, vec4(glm::vec3(skin) * 0.9f, 1.f));
    p.Rect(12, 0, 4, 16, vec4(glm::vec3(skin) * 0.9f, 1.f));
    return Finish(p, seed);
}

// The style number goes into the stripe settings, so hair colours also differ in their strands:
// style 0 passes 3 and 5, style 2 passes 5 and 7.
std::shared_ptr<Texture> PaintHair(vec4 hair, int style, unsigned seed) {
    TexturePainter p(32, 32, hair);
    p.Stripes(true, 3 + style, 1, style, vec4(glm::vec3(hair) * 0.7f, 1.f));
    // The lighter strands are capped at 1, because pale hair would pass it: a red of 0.84 becomes
    // 0.84 * 1.3 + 0.05, about 1.14.
    p.Stripes(true, 5 + style, 1, 2, vec4(glm::min(glm::vec3(hair) * 1.3f + 0.05f, glm::vec3(1.f)), 0.6f));
    return Finish(p, seed);
}

std::shared_ptr<Texture> PaintCap(int index) {
    vec4 c = kCaps[index];
    TexturePainter p(32, 32, c);
    p.Rect(0, 0, 32, 7, vec4(glm::vec3(c) * 0.7f, 1.f));  // brim and band
    // The first cap is almost white, so it takes a dark emblem where the others take a white one.
    vec4 emblem = index == 0 ? Rgb(0x1f3a68) : kWhite;
    p.Ellipse(16, 19, 4.5f, 4.5f, emblem);
    // A smaller spot in the cap's own colour turns the emblem into a ring.
    p.Ellipse(16, 19, 2.f, 2.f, c);
    return Finish(p, 200u + index);
}

std::shared_ptr<Texture> PaintRacket(int index) {
    const RacketLook& r = kRackets[index];
    TexturePainter p(64, 64, r.frame);
    // The strings are painted on a canvas of their own, so they cannot run over the frame. Copied
    // in at offset 8, the 48 pixels fill 8 to 56 of 64 and leave a border of 8 all round.
    TexturePainter bed(48, 48, vec4(glm::vec3(r.strings) * 0.35f, 1.f));
    bed.Stripes(true, 4, 1, 0, r.strings);
    bed.Stripes(false, 4, 1, 0, r.strings);
    for (int j = 0; j < 48; ++j)
        for (int i = 0; i < 48; ++i) p.Blend(8 + i, 8 + j, bed.image().Get(i, j));
    p.Rect(0, 28, 8, 8, r.strings);  // a band of the second colour on the frame
    p.Rect(56, 28, 8, 8, r.strings);
    return Finish(p, 300u + index);
}

std::shared_ptr<Texture> PaintCourt(vec4 color, unsigned seed) {
    // A faint grain only: the surface is stretched over the whole court.
    TexturePainter p(64, 64, color);
    // Repeats at the edges, unlike the other textures, which clamp.
    return Finish(p, seed, Texture::Filter::Mipmap, Texture::Wrap::Repeat, 0.012f);
}

// What a portrait needs to know of a character. Empty hair or cap means that it is not painted;
// the face is an index into kFaceShapes.
struct PortraitParts {
    vec4 skin;
    std::optional<vec4> hair;
    std::optional<vec4> cap;
    vec4 shirt;
    int face;
};

// Head and shoulders on a soft backdrop, from the character's own outfit.
std::shared_ptr<Texture> PaintPortrait(const PortraitParts& parts, bool girl, unsigned seed) {
    TexturePainter p(64, 64, Rgb(0x324a6e));
    // Fades the backdrop upwards: the lighter blue has alpha 0 in the bottom row and 63 / 63 = 1
    // in the top one.
    for (int j = 0; j < 64; ++j) p.Rect(0, j, 64, 1, Rgb(0x6e8fbf, j / 63.f));
    p.Ellipse(32, 0, 26, 16, parts.shirt);
    p.Rect(28, 12, 8, 8, parts.skin);  // neck
    if (parts.hair && girl) p.Ellipse(32, 32, 19, 22, *parts.hair);  // long hair behind the head
    // The head has to follow the long hair and come before the fringe and the cap, which both lie
    // over it.
    p.Ellipse(32, 34, 15, 18, parts.skin);
    if (parts.hair) p.Ellipse(32, 48, 15, 7, *parts.hair);
    if (parts.cap) {
        p.Ellipse(32, 49, 16, 8, *parts.cap);
        p.Rect(20, 44, 26, 3, vec4(glm::vec3(*parts.cap) * 0.7f, 1.f));
    }
    // Uses the same features as the face texture at half its scale, 0.75 instead of 1.5, so a
    // portrait matches the model's face.
    PaintFeatures(p, parts.skin, kFaceShapes[parts.face], 32.f, 36.f, 0.75f, girl);
    return Finish(p, seed, Texture::Filter::Linear);
}

int ManShirtItem(int texture) { return Store::AI_Man_clothes_to_Picture[texture]; }

PortraitParts ManPortrait(int k) {
    const Store::ManOutfit& row = Store::AI_Body_limb[k];
    PortraitParts parts{ManFaceSkin(row[4]), std::nullopt, std::nullopt, kManLooks[ManShirtItem(row[1])].base,
                        row[4]};
    // Three columns can hold a hair colour and a negative one is empty; if several are filled, the
    // last one wins.
    for (int s = 7; s <= 9; ++s)
        if (row[s] >= 0) parts.hair = kManHair[row[s]];
    if (row[5] >= 0) parts.cap = kCaps[row[5]];
    return parts;
}

// The female table has a single hair column, and its other columns are in a different order from
// the male one.
PortraitParts GirlPortrait(int k) {
    const Store::GirlOutfit& row = Store::AI_girl_limb[k];
    PortraitParts parts{GirlFaceSkin(row[5]), std::nullopt, std::nullopt,
                        kGirlLooks[Store::AI_Girl_clothes_to_picture[row[1]]].base, row[5]};
    if (row[2] >= 0) parts.hair = kGirlHair[row[2]];
    if (row[3] >= 0) parts.cap = kCaps[row[3]];
    return parts;
}

template <class Table, class Paint>
void RegisterEach(const Table& paths, Paint paint) {
    // Each callback keeps its own copy of the index and the painter, since it is called after the
    // loop has moved on.
    for (int i = 0; i < static_cast<int>(paths.size()); ++i)
        eng::Assets<Texture>::Register(std::string(paths[i]), [paint, i] { return paint(i); });
}

}  // namespace

// Limits the number to the table, so -1 gives the first scheme and 9 the last.
HardCourtColours HardCourtColours::Of(int scheme) {
    return kCourts[static_cast<size_t>(std::clamp(scheme, 0, static_cast<int>(kCourts.size()) - 1))];
}

// Every group has its own range of seeds, so the grain differs between textures. The portraits
// start at 800 and 840, which stay apart for up to 40 characters.
void RegisterCatalogueTextures() {
    RegisterEach(Store::clothes, [](int t) {
        return PaintClothes(kManLooks[ManShirtItem(t)], ManClothesSkin(t), 400u + t);
    });
    RegisterEach(Store::girlClothes, [](int t) {
        return PaintClothes(kGirlLooks[Store::AI_Girl_clothes_to_picture[t]], GirlClothesSkin(t), 420u + t);
    });
    RegisterEach(Store::armsAndLegs, [](int s) { return PaintSkin(kManSkins[s], 500u + s); });
    RegisterEach(Store::girlArmsAndLegs, [](int s) { return PaintSkin(kGirlSkins[s], 510u + s); });
    RegisterEach(Store::faces, [](int f) { return PaintFace(f, false); });
    RegisterEach(Store::girlFace, [](int f) { return PaintFace(f, true); });
    RegisterEach(Store::hair, [](int h) { return PaintHair(kManHair[h], h, 600u + h); });
    RegisterEach(Store::girl_hair, [](int h) { return PaintHair(kGirlHair[h], h, 610u + h); });
    RegisterEach(Store::cap, PaintCap);
    RegisterEach(Store::racket, PaintRacket);
    // The first list covers the court inside the lines and the second the ground around it,
    // matching the order of the tags in MatchCourt.
    RegisterEach(Store::court_texture1, [](int c) { return PaintCourt(kCourts[c].inside, 700u + c); });
    RegisterEach(Store::court_texture2, [](int c) { return PaintCourt(kCourts[c].surround, 710u + c); });
    for (int k = 0; k < Store::kCharacters; ++k) {
        eng::Assets<Texture>::Register(Store::PortraitPath(true, k),
                                       [k] { return PaintPortrait(ManPortrait(k), false, 800u + k); });
        eng::Assets<Texture>::Register(Store::PortraitPath(false, k),
                                       [k] { return PaintPortrait(GirlPortrait(k), true, 840u + k); });
    }
}

}  // namespace game
