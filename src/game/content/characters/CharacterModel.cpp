/*
 * Assembles a player or opponent figure from boxes, spheres, capsules and cylinders, each fixed to
 * one skeleton joint, and registers the four resulting prefabs. Tables of parts list the pieces in
 * joint space; Build creates the joints first, then turns each table row into a mesh whose
 * vertices FigureSkin binds to those joints, and finally adds the animator and the control for
 * that side. The same tables answer PartName, so the built objects and the names looked up by slot
 * can't drift apart.
 */
#include "game/content/characters/CharacterModel.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/content/characters/CharacterClipBuilder.h"
#include "game/players/CharacterSkeleton.h"
#include "game/content/characters/FigureSkin.h"
#include "game/players/AIPlayerAnimationControl.h"
#include "game/players/FigureJoints.h"
#include "game/players/PlayerAnimationControl.h"
#include "game/store/Store.h"

namespace game {
namespace {
using CS = CharacterSkeleton;
using glm::vec3;

enum class Shape { Box, Sphere, Capsule, Cylinder };

// Texture coordinates of a piece squeezed into a part of the texture; a
// rectangle of no size gives the whole piece one texel's colour.
struct UvRect {
    // The defaults cover the whole texture, so a piece that names no rectangle keeps its shape's
    // own coordinates.
    float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
};
constexpr UvRect kWhole{};
// Both corners coincide, so the remapping in BuildPart multiplies by zero and each vertex lands on
// (u, v).
constexpr UvRect At(float u, float v) { return {u, v, u, v}; }

// One primitive in the frame of its joint. The tables fill it by position, so a new field belongs
// at the end with a default, or the existing rows would shift their values into the wrong members.
struct Piece {
    int joint;
    Shape shape;
    vec3 size;  // box: size; sphere: radius in x; capsule/cylinder: radius x, height y
    vec3 position;
    vec3 euler{0.f};
    vec3 scale{1.f};
    UvRect uv = kWhole;
};

// Round pieces turn their texture's middle to the front.
constexpr vec3 kFront{0.f, 90.f, 0.f};

// One row becomes one child object with one mesh and one material. The opponent's name is spelled
// out because it is not always the player's name with a prefix: the man's "Clothes" pairs with
// "AI_Clothes1".
struct PartSpec {
    std::string_view name;
    std::string_view opponentName;
    std::vector<Piece> pieces;
    std::string_view defaultTexture;  // how the bare prefab looks
};

// Forearms, hands, calves and thighs are the same for both figures; only the upper arms differ in
// length.
std::vector<Piece> Limbs(bool male) {
    std::vector<Piece> p = {
        {CS::LForearm, Shape::Capsule, {0.04f, 0.29f, 0.f}, {0.f, -0.135f, 0.f}},
        {CS::RForearm, Shape::Capsule, {0.04f, 0.29f, 0.f}, {0.f, -0.135f, 0.f}},
        {CS::LHand, Shape::Sphere, {0.045f, 0.f, 0.f}, {0.f, -0.05f, 0.f}, vec3(0.f), {0.9f, 1.2f, 0.7f}},
        {CS::RHand, Shape::Sphere, {0.045f, 0.f, 0.f}, {0.f, -0.05f, 0.f}, vec3(0.f), {0.9f, 1.2f, 0.7f}},
        {CS::LCalf, Shape::Capsule, {0.055f, 0.44f, 0.f}, {0.f, -0.2f, 0.f}},
        {CS::RCalf, Shape::Capsule, {0.055f, 0.44f, 0.f}, {0.f, -0.2f, 0.f}},
        {CS::LThigh, Shape::Capsule, {0.068f, 0.36f, 0.f}, {0.f, -0.24f, 0.f}},
        {CS::RThigh, Shape::Capsule, {0.068f, 0.36f, 0.f}, {0.f, -0.24f, 0.f}},
    };
    // His upper arms show below the sleeves; her top has none.
    const float upper = male ? 0.2f : 0.31f;
    // The centre is derived from the height so that the lower end stays at -0.3: a height of 0.2
    // gives a centre of -0.2, a height of 0.31 gives -0.145. Changing the height alone therefore
    // moves the shoulder end, not the elbow end.
    for (int arm : {CS::LUpperArm, CS::RUpperArm})
        p.push_back({arm, Shape::Capsule, {0.047f, upper, 0.f}, {0.f, -0.3f + upper * 0.5f, 0.f}});
    return p;
}

// The chest takes the texture from v 0.45 up and the belly v 0.05 to 0.5. These bands overlap
// slightly, as the two capsules do on the body.
std::vector<Piece> Shirt() {
    return {
        {CS::Spine2, Shape::Capsule, {0.15f, 0.36f, 0.f}, {0.f, 0.02f, 0.f}, kFront, {1.15f, 1.f, 0.72f},
         {0.f, 0.45f, 1.f, 1.f}},
        {CS::Spine, Shape::Capsule, {0.14f, 0.36f, 0.f}, {0.f, 0.06f, 0.f}, kFront, {1.1f, 1.f, 0.7f},
         {0.f, 0.05f, 1.f, 0.5f}},
        // Shorts in the darker hem colour of the shirt.
        {CS::Pelvis, Shape::Capsule, {0.15f, 0.3f, 0.f}, {0.f, -0.04f, 0.f}, vec3(0.f), {1.1f, 1.f, 0.75f}, At(0.5f, 0.02f)},
        {CS::LThigh, Shape::Cylinder, {0.078f, 0.24f, 0.f}, {0.f, -0.1f, 0.f}, vec3(0.f), vec3(1.f), At(0.5f, 0.02f)},
        {CS::RThigh, Shape::Cylinder, {0.078f, 0.24f, 0.f}, {0.f, -0.1f, 0.f}, vec3(0.f), vec3(1.f), At(0.5f, 0.02f)},
    };
}

// The texture is read in three bands from bottom to top: skirt up to v 0.2, waist from 0.2 to 0.5,
// chest from 0.45 to 1.
std::vector<Piece> Dress() {
    return {
        {CS::Spine2, Shape::Capsule, {0.135f, 0.33f, 0.f}, {0.f, 0.01f, 0.f}, kFront, {1.1f, 1.f, 0.72f},
         {0.f, 0.45f, 1.f, 1.f}},
        {CS::Spine, Shape::Capsule, {0.125f, 0.34f, 0.f}, {0.f, 0.05f, 0.f}, kFront, {1.05f, 1.f, 0.7f},
         {0.f, 0.2f, 1.f, 0.5f}},
        // A pleated skirt flaring from the hips.
        {CS::Pelvis, Shape::Cylinder, {0.175f, 0.22f, 0.f}, {0.f, -0.09f, 0.f}, kFront, {1.f, 1.f, 0.82f},
         {0.f, 0.f, 1.f, 0.2f}},
    };
}

std::vector<Piece> Head() {
    return {{CS::Head, Shape::Sphere, {0.11f, 0.f, 0.f}, {0.f, 0.12f, 0.01f}, kFront, {0.95f, 1.12f, 1.f}}};
}

// A full sphere flattened by its scale, used for both hair and caps. Its size has to clear the
// head: the head's top lies at 0.12 + 0.11 * 1.12 = 0.243, the cap's at 0.17 + 0.12 * 0.62 =
// 0.244.
Piece Dome(float radius, vec3 position, vec3 scale) {
    return {CS::Head, Shape::Sphere, {radius, 0.f, 0.f}, position, kFront, scale};
}

std::vector<Piece> Cap() {
    return {Dome(0.12f, {0.f, 0.17f, 0.f}, {1.f, 0.62f, 1.02f}),
            {CS::Head, Shape::Box, {0.17f, 0.012f, 0.12f}, {0.f, 0.165f, 0.14f}, {-8.f, 0.f, 0.f}, vec3(1.f),
             At(0.5f, 0.1f)}};
}

// Its narrowest radius, 0.118 * 0.97 = 0.114, stays outside the head's widest horizontal one of
// 0.11. Only the middle band of the texture is shown.
std::vector<Piece> Headband() {
    return {{CS::Head, Shape::Cylinder, {0.118f, 0.045f, 0.f}, {0.f, 0.17f, 0.f}, kFront, {0.97f, 1.f, 1.03f},
             {0.f, 0.3f, 1.f, 0.7f}}};
}

// The pieces hang from the right hand along negative y: handle, two slanted throat bars, then the
// head. Turning the head's cylinder by 90 degrees about x points its flat faces along z and lays
// the 1.16 scale along the handle, so the oval reaches from about -0.41 to -0.69.
std::vector<Piece> Racket() {
    return {
        {CS::RHand, Shape::Cylinder, {0.017f, 0.24f, 0.f}, {0.f, -0.1f, 0.f}, vec3(0.f), vec3(1.f), At(0.05f, 0.1f)},
        {CS::RHand, Shape::Box, {0.012f, 0.16f, 0.015f}, {-0.04f, -0.3f, 0.f}, {0.f, 0.f, -14.f}, vec3(1.f),
         At(0.05f, 0.1f)},
        {CS::RHand, Shape::Box, {0.012f, 0.16f, 0.015f}, {0.04f, -0.3f, 0.f}, {0.f, 0.f, 14.f}, vec3(1.f),
         At(0.05f, 0.1f)},
        // The head: an oval frame whose faces show the strings.
        {CS::RHand, Shape::Cylinder, {0.118f, 0.02f, 0.f}, {0.f, -0.55f, 0.f}, {90.f, 0.f, 0.f},
         {0.88f, 1.f, 1.16f}},
    };
}

// The bare neck, in the skin's texture; a collar takes its place.
std::vector<Piece> PlainNeck() { return {{CS::Neck, Shape::Cylinder, {0.05f, 0.1f, 0.f}, {0.f, 0.03f, 0.f}}}; }

// The box is pushed forward by 0.06, so the toe reaches 0.195 ahead of the foot joint and the heel
// 0.075 behind it. The sole lies 0.08 below the joint.
std::vector<Piece> Shoes() {
    std::vector<Piece> p;
    for (int foot : {CS::LFoot, CS::RFoot})
        p.push_back({foot, Shape::Box, {0.1f, 0.07f, 0.27f}, {0.f, -0.045f, 0.06f}});
    return p;
}

// The row order is the slot number PartName takes, so inserting or moving a row renumbers the
// slots after it. Build creates each row, which means the prefab carries both caps and all three
// hair styles at once.
std::vector<PartSpec> ManParts() {
    return {
        {"ArmsAndLegs", "AI_ArmsAndLegs", Limbs(true), Store::armsAndLegs[1]},
        {"Clothes", "AI_Clothes1", Shirt(), Store::clothes[0]},
        {"ClothesSleeve", "AI_ClothesSleeve",
         {{CS::LUpperArm, Shape::Cylinder, {0.058f, 0.13f, 0.f}, {0.f, -0.05f, 0.f}, vec3(0.f), vec3(1.f), {0.f, 0.3f, 1.f, 0.5f}},
          {CS::RUpperArm, Shape::Cylinder, {0.058f, 0.13f, 0.f}, {0.f, -0.05f, 0.f}, vec3(0.f), vec3(1.f), {0.f, 0.3f, 1.f, 0.5f}}},
         Store::clothes[0]},
        {"ClothesNeck", "AI_ClothesNeck",
         // A raised collar up to the chin: it stands in for the plain neck.
         {{CS::Neck, Shape::Cylinder, {0.068f, 0.035f, 0.f}, {0.f, -0.005f, 0.f}, vec3(0.f), vec3(1.f), At(0.5f, 0.95f)},
          {CS::Neck, Shape::Cylinder, {0.056f, 0.085f, 0.f}, {0.f, 0.035f, 0.f}, vec3(0.f), vec3(1.f), At(0.5f, 0.95f)}},
         Store::clothes[0]},
        {"Face", "AI_Face", Head(), Store::faces[0]},
        {"Cap1", "AI_Cap1", Cap(), Store::cap[0]},
        {"Cap2", "AI_Cap2", Headband(), Store::cap[0]},
        {"Hair1", "AI_Hair1", {Dome(0.117f, {0.f, 0.155f, -0.005f}, {1.f, 0.72f, 1.03f})}, Store::hair[0]},
        {"Hair2", "AI_Hair2",
         {Dome(0.118f, {0.f, 0.155f, -0.005f}, {1.f, 0.75f, 1.03f}), Dome(0.055f, {0.f, 0.235f, 0.06f}, {1.2f, 0.8f, 1.f})},
         Store::hair[0]},
        {"Hair3", "AI_Hair3",
         {Dome(0.12f, {0.f, 0.145f, -0.012f}, {1.03f, 0.85f, 1.06f}),
          {CS::Head, Shape::Box, {0.2f, 0.12f, 0.06f}, {0.f, 0.1f, -0.085f}, vec3(0.f), vec3(1.f), At(0.5f, 0.5f)}},
         Store::hair[0]},
        {"Racket", "AI_Racket", Racket(), Store::racket[0]},
    };
}

// The slots differ from the man's table: the face is slot 5 here and slot 4 there, so a slot only
// has meaning together with the figure's sex.
std::vector<PartSpec> GirlParts() {
    return {
        {"ArmsAndLegs", "AI_ArmsAndLegs", Limbs(false), Store::girlArmsAndLegs[1]},
        {"Clothes", "AI_Clothes", Dress(), Store::girlClothes[0]},
        {"Braid", "AI_Braid",
         {Dome(0.118f, {0.f, 0.15f, -0.008f}, {1.02f, 0.8f, 1.05f}),
          {CS::Head, Shape::Capsule, {0.035f, 0.3f, 0.f}, {0.f, 0.02f, -0.13f}, {-20.f, 0.f, 0.f}, vec3(1.f),
           At(0.5f, 0.5f)}},
         Store::girl_hair[0]},
        {"Cap1", "AI_Cap1", Cap(), Store::cap[0]},
        {"Cap2", "AI_Cap2", Headband(), Store::cap[0]},
        {"Face", "AI_Face", Head(), Store::girlFace[0]},
        {"Racket", "AI_Racket", Racket(), Store::racket[0]},
    };
}

// The rest placement of every joint in the figure's frame.
std::array<glm::mat4, CS::kJointCount> RestFrames(const CharacterSkeleton& skeleton) {
    // A single pass works only if each parent has a lower index than its children, since the
    // parent's matrix is read from the entries already filled. Offsets add up without any
    // rotation, which is the rest pose.
    std::array<glm::mat4, CS::kJointCount> m{};
    for (int j = 0; j < CS::kJointCount; ++j) {
        glm::mat4 local = glm::translate(glm::mat4(1.f), skeleton.offset(j));
        m[j] = skeleton.parent(j) >= 0 ? m[skeleton.parent(j)] * local : local;
    }
    return m;
}

void AddShape(eng::Mesh& mesh, const Piece& p) {
    // The piece is scaled first, then turned, then moved, so its scale acts along the shape's own
    // axes and its position is not affected by either.
    glm::mat4 place = glm::translate(glm::mat4(1.f), p.position) * glm::mat4_cast(eng::Transform::Euler(p.euler)) *
                      glm::scale(glm::mat4(1.f), p.scale);
    switch (p.shape) {
        case Shape::Box: eng::MeshBuilder::AddBox(mesh, p.size, place); break;
        case Shape::Sphere: eng::MeshBuilder::AddSphere(mesh, p.size.x, 14, 9, place); break;
        case Shape::Capsule: eng::MeshBuilder::AddCapsule(mesh, p.size.x, p.size.y, 12, place); break;
        case Shape::Cylinder: eng::MeshBuilder::AddCylinder(mesh, p.size.x, p.size.y, 14, place); break;
    }
}

// Each vertex is kept twice: in the mesh at its rest placement in the figure's frame, and in the
// bound list relative to its joint, for the skin to place it from the joint. Both are filled piece
// by piece in the same order, and that order has to stay the same for the two to match.
void BuildPart(eng::GameObject& root, FigureSkin& skin, const std::array<glm::mat4, CS::kJointCount>& rest,
               const PartSpec& row, bool opponent) {
    auto mesh = std::make_shared<eng::Mesh>();
    std::vector<FigureSkin::BoundVertex> bound;
    for (const Piece& piece : row.pieces) {
        eng::Mesh local;
        AddShape(local, piece);
        for (eng::MeshVertex& v : local.vertices) {
            // Squeezes the shape's 0 to 1 coordinates into the piece's rectangle: with v0 0.45 and
            // v1 1, a v of 0.5 becomes 0.45 + 0.5 * 0.55 = 0.725.
            v.uv = {piece.uv.u0 + v.uv.x * (piece.uv.u1 - piece.uv.u0), piece.uv.v0 + v.uv.y * (piece.uv.v1 - piece.uv.v0)};
            // Must be read before the rest matrix is applied, as the position and normal belong in
            // the joint's frame. Each vertex follows exactly one joint, with no blending between
            // neighbours.
            bound.push_back({piece.joint, v.position, v.normal});
        }
        mesh->Append(local, rest[piece.joint], false);
    }
    // Parts hang from the root rather than from a joint, because one part can span several joints,
    // such as both arms and legs.
    eng::GameObject* part = eng::GameObject::Create(std::string(opponent ? row.opponentName : row.name), &root);
    auto material = eng::Material::Make(glm::vec4(1.f), eng::Assets<eng::Texture>::Load(row.defaultTexture));
    material->name = part->name;
    auto* renderer = part->AddComponent<eng::MeshRenderer>(mesh, material);
    skin.AddPart(*renderer, std::move(bound));
}

// The ball is an ordinary child of the joint it is given, so it follows that joint without the
// skin. Only the player's ball gets the tag, so a search by that tag won't find the opponent's.
void AddInHandBall(eng::GameObject& hand, bool opponent) {
    static const glm::vec4 kBallColor(0.83f, 0.93f, 0.18f, 1.f);
    eng::GameObject* ball = eng::GameObject::Create(std::string(FigureJoints::kInHandBallName), &hand);
    if (!opponent) ball->tag = std::string(FigureJoints::kInHandBallTag);
    ball->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Sphere(0.033f, 12, 8), eng::Material::Make(kBallColor));
}

// The two flags are captured by value, since the builder can run long after this call has
// returned.
void Register(std::string_view path, bool male, bool opponent) {
    eng::Resources::RegisterPrefab(std::string(path),
                                   [male, opponent](eng::GameObject& root) { CharacterModel::Build(root, male, opponent); });
}
}  // namespace

// The joint list is indexed by the skeleton's joint constants, and the pieces use the same
// numbers, so its order must not change. The skin receives the joints before any part is added.
void CharacterModel::Build(eng::GameObject& root, bool male, bool opponent) {
    const CharacterSkeleton skeleton(male);
    root.tag = opponent ? "AIPlayer" : "Player";
    std::vector<eng::GameObject*> joints = skeleton.Build().Build(root);
    std::vector<eng::Transform*> jointTransforms;
    for (eng::GameObject* j : joints) jointTransforms.push_back(&j->transform);

    auto* skin = root.AddComponent<FigureSkin>();
    skin->SetJoints(std::move(jointTransforms));
    const auto rest = RestFrames(skeleton);
    for (const PartSpec& row : male ? ManParts() : GirlParts()) BuildPart(root, *skin, rest, row, opponent);
    // Shoes and neck are built outside the tables and so have no slot in PartName. The neck takes
    // the same default texture as the limbs to match their skin.
    PartSpec shoes{"Shoes", "AI_Shoes", Shoes(), {}};
    BuildPart(root, *skin, rest, shoes, opponent);
    PartSpec neck{kPlainNeck, kOpponentPlainNeck, PlainNeck(),
                  male ? Store::armsAndLegs[1] : Store::girlArmsAndLegs[1]};
    BuildPart(root, *skin, rest, neck, opponent);
    AddInHandBall(*joints[CS::BallInHand], opponent);

    // The controller is shared by figures of the same sex and side, so a change made to it here
    // would reach the others too.
    root.AddComponent<eng::Animator>(CharacterClipBuilder::ControllerOf(skeleton, opponent));
    if (opponent)
        root.AddComponent<AIPlayerAnimationControl>();
    else
        root.AddComponent<PlayerAnimationControl>();
}

// One prefab for each pairing of sex and side; the flags must agree with the path, as they decide
// the parts, the names and the control component.
void CharacterModel::RegisterPrefabs() {
    Register(Store::man_player, true, false);
    Register(Store::AI_man_player, true, true);
    Register(Store::girl_player, false, false);
    Register(Store::AI_girl_player, false, true);
}

// The tables are built once, on the first call. A slot out of range gives an empty name: slot 7 is
// "Hair1" for the man, but the girl's table ends at 6.
std::string_view CharacterModel::PartName(bool male, bool opponent, int slot) {
    static const std::vector<PartSpec> kMan = ManParts();
    static const std::vector<PartSpec> kGirl = GirlParts();
    const std::vector<PartSpec>& parts = male ? kMan : kGirl;
    if (slot < 0 || slot >= static_cast<int>(parts.size())) return {};
    return opponent ? parts[slot].opponentName : parts[slot].name;
}

std::string_view CharacterModel::PlainNeckName(bool opponent) { return opponent ? kOpponentPlainNeck : kPlainNeck; }

}  // namespace game
