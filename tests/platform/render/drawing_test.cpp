/*
 * Draws small scenes and compares pixels with colours worked out beforehand, from sorting and
 * blending to masks, shaders, lines, tilemaps and image files. Tests build objects through the
 * fixture's helpers, then read a colour at a world point or a picture pixel; a change made in
 * between shows in the next reading. Overlays and instances queued for one frame last until the
 * next step. The second fixture uses a scratch folder as content, so its tests can write good and
 * damaged images there.
 */
#include "platform/base/files.h"
#include "platform/content/assets.h"
#include "platform/content/settings.h"
#include "platform/render/draw_queue.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/tiles/tilemap.h"
#include "support/picture_test.h"

namespace Platform {
namespace {

// Nothing refers to this variable: a material in a later test finds the shader by its name, so the
// object has to exist. _Right is blue unless a material sets it.
const Shader stripes({.name = "Test/Stripes",
                      .properties = {ShaderProperty::Float("_Edge", 0.5f),
                                     ShaderProperty::Vector("_Right", {0, 0, 1, 1})},
                      .fragment = "return ViewPoint().x < _Edge ? color : _Right;"});
// Carries the per-instance _Layer from the vertex stage to the fragment stage in custom.x, where
// it picks the layer of the array.
const Shader layered({.name = "Test/Layered",
                      .properties = {ShaderProperty::TextureArray("_Layers"),
                                     ShaderProperty::Float("_Layer").PerInstance()},
                      .vertex = "custom.x = _Layer;",
                      .fragment = "return texture(_Layers, vec3(uv, custom.x)) * color;"});
const Shader broken({.name = "Test/Broken", .fragment = "return nothing;"});

class DrawingTest : public PictureTest {
protected:
    DrawingTest() { LoadInView(R"({"name": "Holder"})"); }

    static SpriteRenderer& AddSquare(Color color, Vector3 position = {}, float side = 2) {
        SceneObject& object = Scene::Create("Square");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale({side, side, 1});
        auto& renderer = object.Add<SpriteRenderer>();
        renderer.SetSprite(Assets::Load<Sprite>("builtin/white"));
        renderer.color = color;
        return renderer;
    }

    /// A row of unfiltered pixels, each one unit wide, with the pivot at the bottom left.
    static SpriteRenderer& AddRow(std::vector<Color32> pixels) {
        const Ref<Texture> texture = Texture::Create(static_cast<int>(pixels.size()), 1);
        std::ranges::copy(pixels, texture->EditPixels().begin());
        texture->filter = Texture::Filter::Point;
        SpriteRenderer& renderer = AddSquare(Color::white, {}, 1);
        renderer.SetSprite(Sprite::Create(texture, Rect::FromCorners({}, texture->Size()), {}, 1));
        return renderer;
    }

    static Mesh& UnitQuad() {
        Mesh& mesh = NewAsset<Mesh>();
        mesh.SetPositions(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
        // One triangle of each winding, and one that points outside the mesh.
        mesh.SetTriangles(std::vector{0, 1, 2, 1, 2, 3, 0, -1, 9});
        return mesh;
    }

    Camera& TheCamera() const { return Get<Camera>("Camera"); }
};

TEST_F(DrawingTest, SortsByLayerThenOrderThenDepthThenAge) {
    Settings::Get().sortingLayers = {"Back"_name, "Default"_name, "Front"_name};
    SpriteRenderer& older = AddSquare(red);
    SpriteRenderer& newer = AddSquare(green);
    // At equal layer, order and depth the newer square wins. Each change below overrules the rule
    // before it: z 1 is farther from the camera, order -1 puts older beneath, and layer "Back"
    // outranks the order.
    EXPECT_EQ(ColorAt({}), green);
    newer.GetTransform().SetPosition({0, 0, 1});
    EXPECT_EQ(ColorAt({}), red);
    older.sortingOrder = -1;
    EXPECT_EQ(ColorAt({}), green);
    newer.sortingLayer = "Back"_name;
    EXPECT_EQ(ColorAt({}), red);

    EXPECT_EQ(SortingLayers::IdOf("Default"_name), 0);
    EXPECT_EQ(SortingLayers::NameOf(1), "Back"_name);
    EXPECT_EQ(SortingLayers::NameOf(2), "Front"_name);
}

TEST_F(DrawingTest, ASortingGroupTakesOnePlace) {
    auto& group = At("Holder").Add<SortingGroup>();
    for (const auto& [color, order] : {std::pair(red, 10), std::pair(green, -10)}) {
        SpriteRenderer& member = AddSquare(color);
        member.sortingOrder = order;
        member.GetTransform().SetParent(&group.GetTransform());
    }
    AddSquare(blue).sortingOrder = 1;
    // The group has order 0 here, so blue with order 1 covers even the member with order 10.
    // Member orders count within the group, which is why red lies over green once the group moves
    // up.
    EXPECT_EQ(ColorAt({}), blue);
    group.sortingOrder = 2;
    EXPECT_EQ(ColorAt({}), red);
}

TEST_F(DrawingTest, TintsAndBlends) {
    AddSquare(blue);
    SpriteRenderer& top = AddSquare({1, 1, 0, 0.5f});
    top.OwnMaterial().color = {1, 0.5f, 1};
    // Renderer and material colours multiply to (1, 0.5, 0) at alpha 0.5; half of that plus half
    // of the blue beneath gives (0.5, 0.25, 0.5). Additive keeps the blue whole.
    EXPECT_THAT(ColorAt({}), LooksLike(Color(0.5f, 0.25f, 0.5f)));
    top.material->blend = Material::Blend::Additive;
    EXPECT_THAT(ColorAt({}), LooksLike(Color(0.5f, 0.25f, 1)));
    top.properties.SetColor("_Color"_name, green);
    // The property replaces the material's colour instead of multiplying it, so green comes out at
    // 0.5 and not 0.25.
    EXPECT_THAT(ColorAt({}), LooksLike(Color(0, 0.5f, 1)));
}

TEST_F(DrawingTest, FilteringTakesNoColourFromTransparentPixels) {
    AddSquare(Color::white, {}, 10);
    AddRow({Color::white, Color::clear}).GetSprite()->texture->filter = Texture::Filter::Bilinear;
    EXPECT_THAT(ColorAt({1, 0.5f}), LooksLike(Color::white));
}

TEST_F(DrawingTest, FlipsAboutThePivotAndShowsBothSides) {
    SpriteRenderer& row = AddRow({red, green});
    EXPECT_EQ(ColorAt({1.5f, 0.5f}), green);
    row.SetFlipX(true);
    row.SetFlipY(true);
    EXPECT_EQ(ColorAt({-1.5f, -0.5f}), green);
    // The flips about the bottom left carry the 2 by 1 row from x 0..2, y 0..1 to x -2..0, y
    // -1..0. The half turn about y then brings x back and shows the rear.
    EXPECT_EQ(row.WorldBounds(), Bounds::FromCorners({-2, -1, 0}, {}));
    row.GetTransform().SetEuler({0, 180, 0});
    EXPECT_EQ(ColorAt({0.5f, -0.5f}), red);
}

TEST_F(DrawingTest, SlicesAndTiles) {
    using enum SpriteRenderer::DrawMode;
    using enum SpriteRenderer::TileMode;
    SpriteRenderer& row = AddRow({blue, red, green, blue});
    row.GetSprite()->border = {1, 0, 1, 0};
    row.GetTransform().SetPosition({-5, 0, 0});
    const auto letters = [&](SpriteRenderer::DrawMode drawMode, SpriteRenderer::TileMode tileMode, float width) {
        row.SetDrawMode(drawMode);
        row.tileMode = tileMode;
        row.SetSize({width, 1});
        std::string seen;
        for (float x = -4.75f; x < width - 5; x += 0.5f) {
            const Color color = ColorAt({x, 0.5f});
            seen += color == red ? 'r' : color == green ? 'g' : color == blue ? 'b' : '?';
        }
        return seen;
    };
    // Each letter is a sample of half a unit. The border pixels keep their width of 1 and the
    // middle stretches from 2 units to 4.
    EXPECT_EQ(letters(Sliced, Continuous, 6), "bbrrrrggggbb");
    // The middle has 3 units here: one whole red and green tile and half of another.
    EXPECT_EQ(letters(Tiled, Continuous, 5), "bbrrggrrbb");
    // Adaptive fits a whole tile into the 1 unit left instead of cutting it.
    EXPECT_EQ(letters(Tiled, Adaptive, 3), "bbrgbb");
    // The borders together need 2 units, so each shrinks to half.
    EXPECT_EQ(letters(Sliced, Continuous, 1), "bb");
}

TEST_F(DrawingTest, MasksAreWrittenCutAndTested) {
    using enum Material::Stencil;
    // The four squares sort alike, so they draw in order of creation, and the mask has to be made
    // before the squares that test it. It covers x -3 to 3 except -1 to 1.
    AddSquare(green, {}, 6).OwnMaterial().stencil = Write;
    AddSquare(green, {}, 2).OwnMaterial().stencil = Subtract;
    AddSquare(red, {}, 10).OwnMaterial().stencil = Inside;
    AddSquare(blue, {}, 10).OwnMaterial().stencil = Outside;
    EXPECT_EQ(ColorAt({0, 0}), blue);
    EXPECT_EQ(ColorAt({2, 0}), red);
    EXPECT_EQ(ColorAt({4, 0}), blue);
    // The point (4, 0) now falls on the pixel where (2, 0) was inside the mask; a leftover mask
    // would turn it red.
    TheCamera().GetTransform().Move({2, 0, 0});
    EXPECT_EQ(ColorAt({4, 0}), blue) << "the last frame's mask is gone";
}

TEST_F(DrawingTest, AViewportLeavesBarsAndOverlaysCoverThem) {
    AddSquare(red, {}, 100);
    TheCamera().SetPixelRect({20, 0, 60, 50});
    TheCamera().surround = blue;
    DrawQueue::AddOverlay({0, 0, 30, 10}, green, 0);
    EXPECT_EQ(PixelAt(20, 49), red);
    EXPECT_EQ(PixelAt(19, 49), blue);
    EXPECT_EQ(PixelAt(20, 50), blue);
    EXPECT_EQ(PixelAt(25, 5), green);
    Step();
    EXPECT_EQ(PixelAt(25, 5), red);
}

TEST_F(DrawingTest, OverlayRenderersAreClipped) {
    struct Panel final : Renderer {
        bool IsOverlay() const override { return true; }
        void Draw(DrawList& list) const override {
            list.AddQuads({.clip = Rect{10, 10, 20, 20}}, QuadCorners({0, 0, 100, 100}, {}, red));
        }
        using Renderer::WhenDisabled, Renderer::WhenEnabled;
    } panel;
    // The panel belongs to no object, so the test makes these calls itself, and takes the panel
    // out again before this local variable dies.
    panel.WhenEnabled();
    EXPECT_EQ(PixelAt(29, 10), red);
    EXPECT_EQ(PixelAt(30, 10), Color::black);
    panel.WhenDisabled();
}

TEST_F(DrawingTest, CamerasDrawToTexturesAndFinishTheirImage) {
    AddSquare(red, {0, 2.5f, 0}, 5);
    const Ref<Texture> target = TheCamera().targetTexture = Texture::Create(8, 8);
    EXPECT_EQ(PixelAt(50, 75), Color::black);
    // The red square fills the upper half of the view's middle, so row 6 of 8 is red and row 1 is
    // not. This also pins down which way up the texture is.
    EXPECT_EQ(target->PixelAt(4, 6), red);
    EXPECT_EQ(target->PixelAt(4, 1), Color::black);

    Material& dimming = NewAsset<Material>();
    dimming.color = {0.5f, 1, 1};
    TheCamera().targetTexture = nullptr;
    TheCamera().finishImage = [&](Texture& source, Texture& destination) {
        Drawing::Copy(source, destination, &dimming);
    };
    EXPECT_THAT(PixelAt(50, 75), LooksLike(Color(0.5f, 0, 0)));
    EXPECT_EQ(PixelAt(50, 25), Color::black);
}

TEST_F(DrawingTest, ShadersAreFoundByNameAndTakeProperties) {
    Provide("look", R"({"type": "Material", "shader": "Test/Stripes", "floats": {"_Edge": 0.25}})");
    SpriteRenderer& square = AddSquare(red, {}, 10);
    square.material = Assets::Load<Material>("look");
    EXPECT_EQ(PixelAt(20, 50), red);
    EXPECT_EQ(PixelAt(30, 50), blue);

    square.OwnMaterial().SetColor("_Right"_name, green);
    square.OwnMaterial().SetFloat("_Unknown"_name, 3);
    EXPECT_EQ(PixelAt(30, 50), green);
    // OwnMaterial gave the square a copy, so the shared asset keeps its blue below. The shader
    // does not declare _Unknown, which reads back as 0.
    EXPECT_EQ(square.material->GetFloat("_Unknown"_name), 0);
    EXPECT_EQ(Assets::Load<Material>("look").GetColor("_Right"_name), blue);

    square.material->shader = broken.GetName();
    EXPECT_EQ(PixelAt(30, 50), Color(1, 0, 1));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Test/Broken")));
    Provide("typo", R"({"type": "Material", "shader": "Test/Strips"})");
    EXPECT_THROW(Assets::Load<Material>("typo"), ContentError);
}

TEST_F(DrawingTest, AMeshIsFoundAfterItsPointsMoveIntoView) {
    Mesh& mesh = UnitQuad();
    mesh.SetColors(std::vector(4, red));
    auto& renderer = At("Holder").Add<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.GetTransform().SetPosition({100, 0, 0});
    EXPECT_EQ(ColorAt({0.2f, 0.2f}), Color::black);

    std::vector<Vector3> positions = mesh.Positions();
    // Brings the mesh to world x 0 while renderer and transform stay untouched, so visibility has
    // to follow a change to the mesh alone.
    for (Vector3& position : positions) position.x -= 100;
    mesh.SetPositions(positions);
    EXPECT_EQ(ColorAt({0.2f, 0.2f}), red);
    EXPECT_EQ(ColorAt({0.8f, 0.8f}), red);
}

TEST_F(DrawingTest, InstancesTakeTheirOwnValuesForOneFrame) {
    Material& material = NewAsset<Material>();
    material.shader = layered.GetName();
    material.SetTexture("_Layers"_name,
                        Texture::CreateArray({Texture::Create(1, 1, {1, 1, 0}), Texture::Create(4, 2, blue)}));
    PropertyBlock properties;
    properties.SetFloats("_Layer"_name, std::vector{0.f, 0.f, 1.f});
    properties.SetColors("_Color"_name, std::vector{red, green, Color::white});
    std::vector<Matrix> poses;
    for (const float x : {0, 1, 2}) poses.push_back(Matrix::FromPose({x, 0, 0}, {}, Vector3::one));
    DrawQueue::AddInstances(UnitQuad(), material, poses, properties);
    AddSquare(Color::white, {0, -2, 0}).sortingOrder = 1;

    // Layer 0 is yellow, so the red and green tints come through unchanged; layer 1 is blue under
    // a white tint. The square below them takes no part in these values and stays white.
    EXPECT_EQ(ColorAt({0.5f, 0.5f}), red);
    EXPECT_EQ(ColorAt({1.5f, 0.5f}), green);
    EXPECT_EQ(ColorAt({2.5f, 0.5f}), blue);
    EXPECT_EQ(ColorAt({0, -2}), Color::white);
    Step();
    EXPECT_EQ(ColorAt({0.5f, 0.5f}), Color::black);
}

TEST_F(DrawingTest, LinesTurnCornersLoopAndFollowTheirObject) {
    auto& line = At("Holder").Add<LineRenderer>();
    line.SetPositions(std::vector<Vector3>{{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    line.SetWidths(1, 1);
    line.SetColors(red, blue);
    line.GetTransform().SetPosition({-4, 0, 0});
    // In world space the object's position has no effect. The corner is 3 of 6 units along the
    // line, hence the even mix of red and blue. The repeated point adds no length.
    EXPECT_THAT(ColorAt({3.35f, -0.35f}), LooksLike(Color(0.5f, 0, 0.5f))) << "the outside of the corner";
    EXPECT_EQ(ColorAt({1.5f, 0.65f}), Color::black);

    line.SetColors(red, red);
    line.SetUseWorldSpace(false);
    line.loop = true;
    // In local space the points shift by -4. The closing side runs from (-1, 3) to (-4, 0), and
    // this is its middle.
    EXPECT_EQ(ColorAt({-2.5f, 1.5f}), red);
}

TEST_F(DrawingTest, ATrailLastsForItsTime) {
    auto& trail = At("Holder").Add<TrailRenderer>();
    trail.SetWidths(1, 1);
    for (const float x : {-4, 0, 4}) {
        trail.GetTransform().SetPosition({x, 0, 0});
        StepSeconds(0.3f);
    }
    EXPECT_EQ(ColorAt({-2, 0}), Color::white);
    // The stretch from -4 to 0 is 0.3 seconds older than the one from 0 to 4, so 0.2 seconds more
    // ends the first and not the second.
    StepSeconds(0.2f);
    EXPECT_EQ(ColorAt({-2, 0}), Color::black);
    EXPECT_EQ(ColorAt({2, 0}), Color::white);
    trail.Clear();
    EXPECT_EQ(ColorAt({2, 0}), Color::black);
}

TEST_F(DrawingTest, ATilemapDrawsOnlyTheTilesInView) {
    LoadInView(R"({"name": "Map", "position": [-100, 0], "scale": [2, 2],
                   "components": [{"type": "TilemapRenderer", "legend": {"#": "builtin/white"}}]})");
    Step();
    Get<Tilemap>("Map").SetRows({std::string(1000, '#'), std::string(1000, '?')});
    EXPECT_EQ(ColorAt({-4.9f, 3}), Color::white);
    EXPECT_EQ(ColorAt({4.9f, 3}), Color::white);
    EXPECT_EQ(ColorAt({0, 1}), Color::black);
    // Tiles are 2 units wide with edges at even x, so a view from -5 to 5 touches 6 of them, each
    // with 4 corners. The second row's "?" is not in the legend and adds none.
    EXPECT_EQ(Drawing::Prepare(TheCamera()).Vertices().size(), 6u * 4);
}

TEST_F(DrawingTest, EqualMaterialsShareABatchAndASteadyFrameDoesNotAllocate) {
    SpriteRenderer* last = nullptr;
    for (int i = 0; i < 50; ++i) (last = &AddSquare(red))->OwnMaterial().color = green;
    const auto frame = [&] {
        last->GetTransform().Move({0.01f, 0, 0});
        Step();
        return Drawing::Prepare(*Camera::Main()).Batches().size();
    };
    EXPECT_EQ(frame(), 1u);
    last->material->color = blue;
    // The changed square is the newest and so drawn last, after the batch of the others. A change
    // in the middle of the order would split them and make three.
    EXPECT_EQ(frame(), 2u);
    EXPECT_EQ(AllocationsDuring(frame), 0u);
}

class ImageFileTest : public PictureTest {
protected:
    /// Four pixels: red and green below, blue and white above.
    ImageFileTest() {
        Files::Write(scratchFolder / "settings.json", "{}");
        Assets::Open(scratchFolder);
        Bitmap{2, 2, {red, green, blue, Color::white}}.Save(scratchFolder / "sheet.png");
    }

    void Show(std::string_view sprite) {
        LoadInView(fmt::format(R"({{"name": "Image", "components": [{{"type": "SpriteRenderer", "sprite": "{}"}}]}})",
                               sprite));
    }
};

TEST_F(ImageFileTest, SpritesAreCutFromTheBottomLeft) {
    Provide("sheet", R"({"type": "Texture", "pixelsPerUnit": 0.5, "filter": "Point",
                         "sprites": [{"name": "top", "rect": [0, 1, 2, 1], "pivot": [0, 0]}]})");
    Show("sheet:top");
    // At 0.5 pixels per unit a pixel is 2 units wide. "top" starts at its pivot, so (1, 1) is the
    // middle of its first pixel.
    EXPECT_EQ(ColorAt({1, 1}), blue);
    EXPECT_EQ(Get<SpriteRenderer>("Image").GetSprite()->GetName(), "top");
    Show("sheet");
    EXPECT_EQ(ColorAt({1, -1}), green);
    EXPECT_EQ(Assets::Load<Texture>("sheet").PixelAt(0, 5), blue);
    EXPECT_THAT([&] { Show("sheet:tip"); }, testing::ThrowsMessage<ContentError>(HasSubstr("did you mean \"top\"")));
}

TEST_F(ImageFileTest, AWideImageIsTrimmedWithoutLosingPixels) {
    Bitmap hill = Bitmap::Filled(1000, 200, Color::clear);
    for (int x = 0; x < 900; ++x) {
        for (int y = 0; y < x / 6; ++y) hill.pixels[y * hill.width + x] = red;
    }
    hill.Save(scratchFolder / "hill.png");
    Screen::SetMode({500, 500}, false);
    Show("hill");
    const Bitmap whole = Drawing::Screenshot();
    EXPECT_TRUE(Drawing::Screenshot().pixels == whole.pixels);

    const auto corners = Drawing::Prepare(*Camera::Main()).Vertices();
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); i += 4) {
        const Vector3 diagonal = corners[i + 2].position - corners[i].position;
        area += diagonal.x * diagonal.y;
    }
    // The whole image covers 10 by 2 units. One box around the hill would take about 9 by 1.5 =
    // 13.5, over the limit of 10, so several pieces have to follow the slope, whose own area is
    // about 6.75.
    EXPECT_LT(area, 10 * 2 / 2);
}

TEST_F(ImageFileTest, ABadFileLogsOnceAndShowsAPlaceholder) {
    Bitmap::Filled(64, 64, red).Save(scratchFolder / "cut.png");
    // Fifty bytes hold the PNG signature and header chunk, 33 bytes, but not the pixel data. So
    // the size can still be read, and the failure waits for decoding.
    Files::Write(scratchFolder / "cut.png", Files::Read(scratchFolder / "cut.png").substr(0, 50));
    Files::Write(scratchFolder / "text.png", "not an image");
    for (const std::string path : {"absent", "text", "cut"}) {
        Show(path);
        Get<Transform>("Image").SetLocalScale(Vector3::one * 12.5f);
        EXPECT_EQ(ColorAt({0.5f, 0.5f}), Color(1, 0, 1)) << path;
        EXPECT_EQ(ColorAt({1.5f, 0.5f}), Color::black) << path;
        // What fails as it loads also names who uses it; a cut file fails only when it is drawn.
        const std::string user = fmt::format("Image:SpriteRenderer.sprite: uses \"{}\"", path);
        if (path == "cut") {
            EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(path + ".png")));
        } else {
            EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(path + ".png"), HasSubstr(user)));
        }
    }
}

}  // namespace
}  // namespace Platform
