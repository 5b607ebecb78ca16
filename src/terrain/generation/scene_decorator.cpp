/*
 * Gathers the tagged splines below its owner and drives the decorations, terrains and lines that
 * sit on the same objects as those splines. Bulk operations turn a list of splines into a list of
 * components, adding missing ones on request, and then visit each. SetSceneDecoratorData goes the
 * other way: it takes one component and copies the theme of its tag onto it. Both rest on the list
 * of tag themes and on the gray-box mode, which swaps themed colours for a flat one and is the
 * only mode in which lines made here survive.
 */
#include "terrain/generation/scene_decorator.h"

#include "platform/render/line_renderer.h"
#include "terrain/spline/utils/images.h"

namespace Zephrin2d {
namespace {

// Null splines and those that `keep` turns down are skipped. Without `createIfMissing` the result
// can be shorter than the list of splines, so the two must not be matched by index.
template <class T>
std::vector<Ref<T>> ComponentsOf(const SceneDecorator::Splines& splines, bool createIfMissing, auto&& keep) {
    std::vector<Ref<T>> found;
    for (BezierSpline* spline : splines) {
        if (!spline || !keep(*spline)) continue;
        if (T* component = createIfMissing ? &spline->Owner().FindOrAdd<T>() : spline->Owner().Find<T>())
            found.emplace_back(component);
    }
    return found;
}

/// Visits the splines' components of one type. A visit may destroy later splines, since decorations and terrain pieces
/// can hold splines of their own.
template <class T>
void ForEach(const std::vector<Ref<T>>& components, auto visit) {
    for (T* component : components) {
        // Tested on arrival rather than when the list was built, because an earlier visit may have
        // destroyed this component.
        if (component) std::invoke(visit, *component);
    }
}

// The component list is complete before the first visit, so whatever a visit adds is not visited
// in the same pass.
template <class T>
void ForEach(const SceneDecorator::Splines& splines, bool createIfMissing, auto visit) {
    ForEach(ComponentsOf<T>(splines, createIfMissing, [](const BezierSpline&) { return true; }), visit);
}

/// Each has a holder to be themed by the time it is visited.
void ForEachTerrain(const SceneDecorator::Splines& splines, bool createIfMissing, auto visit) {
    ForEach(SceneDecorator::GetSplinesTerrains(splines, createIfMissing), [&](Terrain2D& terrain) {
        if (terrain.materialHolders.empty()) terrain.materialHolders.emplace_back();
        visit(terrain);
    });
}

// Lines that were not made by a scene decorator are left alone. Otherwise the component is
// destroyed at once, so a caller must not touch `line` afterwards.
void Delete(SplineLineRenderer& line) {
    if (!line.createdBySceneDecorator) return;
    line.DeleteLine();
    Scene::DestroyNow(line);
}

/// Unlike a substitute, this stays when the scene decorator goes.
Terrain2DMaterialHolder& GiveOwnMaterial(Terrain2D& terrain, Ref<Terrain2DMaterial> material) {
    // Needs at least one holder, which ForEachTerrain provides.
    Terrain2DMaterialHolder& holder = terrain.materialHolders.front();
    holder.sceneTerrainMaterial = nullptr;
    holder.SetTerrainMaterial(material);
    return holder;
}

}  // namespace

DESCRIBE(SceneDecorator::TagDecorator, Record,
         FIELDS(tag, decoMaterial, gradientColor, terrainMaterial, terrainTintColor, grayBoxColor,
                displayDecoratorOnGrayBox, displayTerrainOnGrayBox));
DESCRIBE(SceneDecorator, SceneDecoratorBase, FIELDS(sceneMode, tagDecorators, grayBoxLineWidth, transformParent),
         METHODS(ClearScene, RandomizeScene, RandomizeColors, AddNewTag, RemoveTag, RemoveTagAndRefreshRemovedSplines,
                 RemoveTagAndRefreshAll, PurgeDecorationMaterials, Purge),
         OVERLOAD(RefreshScene, bool), RUNS_IN_EDIT_MODE);

// The search runs from the nearest object upwards, so the closest active decorator wins. One on
// the child's own object does not count: with decorators on A, on its child B and two on B's child
// C, either one on C gets B's, or A's if B's is disabled.
SceneDecorator* SceneDecorator::FindActiveParentSceneDecoratorUntilRoot(const SceneDecorator& child) {
    for (SceneDecorator* above : FindAllParentsSceneDecorators(child)) {
        if (above->IsActiveAndEnabled() && &above->Owner() != &child.Owner()) return above;
    }
    return nullptr;
}

// Nearest first, starting with the other decorators on the child's own object and ending at the
// root. FindActiveParentSceneDecoratorUntilRoot relies on this order.
std::vector<SceneDecorator*> SceneDecorator::FindAllParentsSceneDecorators(const SceneDecorator& child) {
    std::vector<SceneDecorator*> found;
    for (const Transform* place = &child.GetTransform(); place; place = place->Parent()) {
        std::ranges::remove_copy(place->Owner().FindAll<SceneDecorator>(), std::back_inserter(found), &child);
    }
    return found;
}

std::vector<SceneDecorator*> SceneDecorator::FindAllChildrenSceneDecorators(const SceneDecorator& parent) {
    std::vector<SceneDecorator*> found = parent.Owner().FindAllBelow<SceneDecorator>(Platform::Inactive::Include);
    // The search covers the parent's own object too, so the parent would otherwise list itself.
    // Other decorators on that object stay in.
    std::erase(found, &parent);
    return found;
}

// The pointer leads into `tagDecorators`, so adding or removing a tag can leave it dangling. If a
// tag is listed twice, the first entry counts.
const SceneDecorator::TagDecorator* SceneDecorator::FindTag(Name tag) const {
    const auto found = std::ranges::find(tagDecorators, tag, &TagDecorator::tag);
    return found == tagDecorators.end() ? nullptr : &*found;
}

const SceneDecorator::TagDecorator& SceneDecorator::ThemeOf(Name tag) const {
    // Stands in for a tag that is not listed, so that callers need no null test. It is shared by
    // all scene decorators and must stay constant.
    static const TagDecorator none{.grayBoxColor = Color::white};
    const TagDecorator* theme = FindTag(tag);
    return theme ? *theme : none;
}

const RenderGradientColor* SceneDecorator::GetDecoRenderGradientColor(Name tag) const {
    return IsTagInUse(tag) ? &ThemeOf(tag).gradientColor : nullptr;
}

const RenderTintColor* SceneDecorator::GetTerrainRenderTint(Name tag) const {
    return IsTagInUse(tag) ? &ThemeOf(tag).terrainTintColor : nullptr;
}

void SceneDecorator::AddNewTag(Name tag) {
    // The empty tag is replaced before the duplicate test, so adding an empty tag twice yields one
    // "Untagged" entry.
    if (tag.IsEmpty()) tag = "Untagged"_name;
    if (!IsTagInUse(tag)) tagDecorators.push_back({tag});
}

// An unknown tag is ignored. Erasing shifts the later themes, so references to them must be
// fetched again.
void SceneDecorator::RemoveTag(Name tag) {
    const auto found = std::ranges::find(tagDecorators, tag, &TagDecorator::tag);
    if (found != tagDecorators.end()) tagDecorators.erase(found);
}

void SceneDecorator::RemoveTagAndRefreshRemovedSplines(Name tag) {
    // Collected before the removal, since GetAllSceneSplines passes over splines whose tag is no
    // longer listed. An empty tag would act as no filter here and collect the splines of every
    // listed tag.
    const Splines losing = GetAllSceneSplines(tag);
    RemoveTag(tag);
    for (BezierSpline* spline : losing) spline->Callbacks();
}

void SceneDecorator::RemoveTagAndRefreshAll(Name tag) {
    RemoveTagAndRefreshRemovedSplines(tag);
    RefreshScene(true);
}

SceneDecorator::Splines SceneDecorator::GetAllSceneSplines(Name filterTag, bool includeInactivesAndDisabled,
                                                           ViewMode viewMode) const {
    Splines splines;
    for (BezierSpline* spline : Owner().FindAllBelow<BezierSpline>()) {
        const SceneObject& object = spline->Owner();
        if (!object.IsActive() || !IsTagInUse(object.Tag())) continue;
        // With nested decorators a spline belongs to the nearest active one above it. IN_USE
        // therefore leaves out splines that an inner decorator has taken over, while other view
        // modes keep them.
        if (viewMode == ViewMode::IN_USE && FindActiveParentSceneDecoratorUntilRoot(object) != this) continue;
        if (includeInactivesAndDisabled && !spline->IsEnabled()) continue;
        if (filterTag.IsEmpty() || object.Tag() == filterTag) splines.emplace_back(spline);
    }
    return splines;
}

// Tags without a matching spline get no entry, so a lookup has to allow for a listed tag that is
// absent.
std::map<Name, SceneDecorator::Splines> SceneDecorator::GetSceneSplinesDictionary(ViewMode viewMode) const {
    std::map<Name, Splines> byTag;
    for (BezierSpline* spline : GetAllSceneSplines({}, true, viewMode))
        byTag[spline->Owner().Tag()].emplace_back(spline);
    return byTag;
}

// Splines whose tag is not listed are dropped here, even when a caller passes them in;
// GetSplinesTerrains has no such filter.
std::vector<Ref<SplineDecorator>> SceneDecorator::GetSplinesDecorators(const Splines& splines,
                                                                       bool createIfMissing) const {
    return ComponentsOf<SplineDecorator>(splines, createIfMissing,
                                         [&](const BezierSpline& spline) { return IsTagInUse(spline.Owner().Tag()); });
}

std::vector<Ref<Terrain2D>> SceneDecorator::GetSplinesTerrains(const Splines& splines, bool createIfMissing) {
    return ComponentsOf<Terrain2D>(splines, createIfMissing, [](const BezierSpline&) { return true; });
}

std::vector<Ref<SplineLineRenderer>> SceneDecorator::GetSplinesLineRenderers(const Splines& splines,
                                                                             bool createIfMissing) {
    std::vector<Ref<SplineLineRenderer>> lines;
    for (BezierSpline* spline : splines) {
        if (!spline) continue;
        auto* line = spline->Owner().Find<SplineLineRenderer>();
        if (!line && createIfMissing) {
            // Found and added in separate steps so that only a new line gets the mark. The mark is
            // what later lets Delete remove it, while a line that was already there is kept.
            line = &spline->Owner().Add<SplineLineRenderer>();
            line->createdBySceneDecorator = true;
        }
        if (line) lines.emplace_back(line);
    }
    return lines;
}

// Takes the first of these shaders that the platform can find, and returns null when it finds
// none. Each call makes a new material, so two results never compare equal.
Ref<Material> SceneDecorator::GetDefaultMaterialCopy(const Object& owner) {
    for (const Name shader : {"UI/Default"_name, "Sprites/Default"_name, "Custom/Sprite/Diffuse-Layers"_name}) {
        if (!Platform::Shader::Find(shader)) continue;
        Material& material = NewAsset<Material>(owner);
        material.shader = shader;
        return &material;
    }
    return nullptr;
}

void SceneDecorator::RefreshScene(const Splines& splines, bool createIfMissing) {
    RefreshSplineDecorators(splines, createIfMissing);
    RefreshSplineTerrains(splines, createIfMissing);
    RefreshSplineLineRenderers(splines, createIfMissing);
}

void SceneDecorator::PurgeDecorationMaterials() {
    // Covers every theme, not just those of the splines about to be refreshed.
    for (const TagDecorator& theme : tagDecorators) {
        if (theme.decoMaterial) theme.decoMaterial->Purge();
    }
}

void SceneDecorator::RefreshSplineDecorators(const Splines& splines, bool createIfMissing) {
    PurgeDecorationMaterials();
    ForEach(GetSplinesDecorators(splines, createIfMissing),
            [](SplineDecorator& decorator) { decorator.Refresh(false); });
}

void SceneDecorator::RefreshSplineTerrains(const Splines& splines, bool createIfMissing) {
    ForEachTerrain(splines, createIfMissing, [](Terrain2D& terrain) { terrain.Refresh(false); });
}

void SceneDecorator::RefreshSplineLineRenderers(const Splines& splines, bool createIfMissing) {
    // While this one goes, a line made for a spline that no other decorator governs would be neither styled nor
    // removed, and would draw in the game.
    const bool isRunning = IsActiveAndEnabled();
    // Goes spline by spline because the right to create a line is decided for each. Existing lines
    // are refreshed either way, which gives them the chance to be removed.
    for (BezierSpline* spline : splines) {
        if (!spline) continue;
        const bool isGoverned = isRunning || FindActiveParentSceneDecoratorUntilRoot(spline->Owner());
        for (SplineLineRenderer* line : GetSplinesLineRenderers({spline}, createIfMissing && isGoverned)) {
            if (line->createdBySceneDecorator) line->Refresh();
        }
    }
}

void SceneDecorator::ClearScene() {
    // One list serves all three steps. Entries that a step destroys along the way are skipped by
    // the later ones.
    const Splines splines = GetAllSceneSplines();
    ClearSplineDecorators(splines);
    ClearSplineTerrains(splines);
    DeleteSplineLineRenderers(splines);
}

void SceneDecorator::ClearSplineDecorators(const Splines& splines) {
    ForEach<SplineDecorator>(splines, false, &SplineDecorator::ClearAll);
}

void SceneDecorator::ClearSplineTerrains(const Splines& splines) {
    ForEach<Terrain2D>(splines, false, &Terrain2D::ClearAll);
}

void SceneDecorator::DeleteSplineLineRenderers(const Splines& splines) {
    ForEach<SplineLineRenderer>(splines, false, Delete);
}

// Sets the theme's own gradient; a caller that wants the gray-box one has to overwrite it
// afterwards.
void SceneDecorator::Link(SplineDecorator& decorator, const TagDecorator& theme) {
    decorator.sceneDecoratorUseSettings.sceneDecorator = this;
    decorator.sceneDecorationMat = theme.decoMaterial;
    decorator.sceneGradientColor = theme.gradientColor;
}

void SceneDecorator::RandomizeScene(bool createIfMissing) {
    if (IsGrayBox()) return;
    const Splines splines = GetAllSceneSplines();
    ForEach(GetSplinesDecorators(splines, createIfMissing), [this](SplineDecorator& decorator) {
        // Clearing comes first and does not depend on the theme, so a decorator whose theme has no
        // decoration material ends up empty.
        decorator.ClearAll();
        Link(decorator, ThemeOf(decorator));
        if (decorator.sceneDecorationMat) decorator.RandomizeDecorations();
    });
    ForEachTerrain(splines, createIfMissing, [this](Terrain2D& terrain) {
        // The material has to be in place before the textures are randomized, and the refresh
        // comes last so that it builds with both.
        GiveOwnMaterial(terrain, ThemeOf(terrain).terrainMaterial);
        terrain.RandomizeTextures();
        terrain.Refresh(false);
    });
}

void SceneDecorator::RandomizeColors(bool createIfMissing) {
    const Splines splines = GetAllSceneSplines();
    ForEach(GetSplinesDecorators(splines, createIfMissing), [this](SplineDecorator& decorator) {
        Link(decorator, ThemeOf(decorator));
        decorator.RandomizeSceneGradientColorToHolders();
    });
    ForEachTerrain(splines, createIfMissing, [this](Terrain2D& terrain) {
        const TagDecorator& theme = ThemeOf(terrain);
        Terrain2DMaterialHolder& holder = GiveOwnMaterial(terrain, theme.terrainMaterial);
        // A theme that does not use its tint leaves the holder's earlier tint as it was.
        if (theme.terrainTintColor.useTint) holder.sceneTint = theme.terrainTintColor;
        terrain.Refresh(false);
    });
}

// True means that new settings were written to the component. False covers the rest: it was up to
// date, was cleared or deleted because the mode hides it, or is of a type that has no theme.
bool SceneDecorator::SetSceneDecoratorData(SplineModifierWithCallbacks& component, bool onlyIfOutdated) {
    const TagDecorator& theme = ThemeOf(component);
    if (auto* decorator = As<SplineDecorator>(&component)) return Theme(*decorator, theme, onlyIfOutdated);
    if (auto* terrain = As<Terrain2D>(&component)) return Theme(*terrain, theme, onlyIfOutdated);
    if (auto* line = As<SplineLineRenderer>(&component)) return Theme(*line, theme, onlyIfOutdated);
    return false;
}

bool SceneDecorator::Theme(SplineDecorator& decorator, const TagDecorator& theme, bool onlyIfOutdated) {
    if (IsGrayBox() && !theme.displayDecoratorOnGrayBox) {
        decorator.sceneDecorationMat = nullptr;
        decorator.ClearAll();
        return false;
    }
    // In gray-box mode the gradient is a single colour. The comparison below uses the gradient
    // that applies in the current mode, so switching modes makes a decorator outdated even when
    // its theme has not changed.
    const RenderGradientColor flat{true, Utils::CreateGradientFromColor(theme.grayBoxColor), nullptr,
                                   GradientType::GROUP_GRADIENT};
    const RenderGradientColor& gradient = IsGrayBox() ? flat : theme.gradientColor;
    if (onlyIfOutdated && decorator.sceneDecoratorUseSettings.sceneDecorator.Get() == this &&
        decorator.sceneDecorationMat == theme.decoMaterial && decorator.sceneGradientColor.SameAs(gradient)) {
        return false;
    }
    Link(decorator, theme);
    // Must follow Link, which has just stored the theme's gradient and would otherwise undo the
    // gray-box colour.
    decorator.sceneGradientColor = gradient;
    return true;
}

/// Only the first holder is themed.
bool SceneDecorator::Theme(Terrain2D& terrain, const TagDecorator& theme, bool onlyIfOutdated) {
    // Throws if the terrain has no holder, so one must exist before a terrain is themed.
    Terrain2DMaterialHolder& holder = terrain.materialHolders.at(0);
    if (IsGrayBox() && !theme.displayTerrainOnGrayBox) {
        holder.SetTerrainMaterial_BySceneDecorator(nullptr);
        terrain.ClearAll();
        return false;
    }
    // Only the colour is replaced; the tint keeps the theme's material in gray-box mode.
    const RenderTintColor flat{true, theme.grayBoxColor, theme.terrainTintColor.material};
    const RenderTintColor& tint = IsGrayBox() ? flat : theme.terrainTintColor;
    if (onlyIfOutdated && holder.sceneDecoratorUseSettings.sceneDecorator.Get() == this &&
        holder.sceneTerrainMaterial == theme.terrainMaterial && holder.sceneTint.SameAs(tint)) {
        return false;
    }
    holder.sceneDecoratorUseSettings.sceneDecorator = this;
    holder.SetTerrainMaterial_BySceneDecorator(theme.terrainMaterial);
    holder.sceneTint = tint;
    return true;
}

bool SceneDecorator::Theme(SplineLineRenderer& line, const TagDecorator& theme, bool onlyIfOutdated) const {
    if (!IsGrayBox()) {
        // Lines belong to gray-box mode alone. `line` may be gone after this, hence the immediate
        // return.
        Delete(line);
        return false;
    }
    const Ref<Material> material = theme.terrainMaterial ? theme.terrainMaterial->material : nullptr;
    const LineRenderer* drawn = line.lineRenderer;
    // Without a terrain material the line draws with a fresh default copy, which would never
    // match. The material is therefore compared only when the theme brings one; otherwise each
    // check would find the line outdated and make another copy.
    if (onlyIfOutdated && drawn && (!theme.terrainMaterial || drawn->material == material) &&
        drawn->StartColor() == theme.grayBoxColor && drawn->EndColor() == theme.grayBoxColor &&
        drawn->StartWidth() == grayBoxLineWidth && drawn->EndWidth() == grayBoxLineWidth) {
        return false;
    }
    // `drawn` is not updated by this call, so the steps below go through `line.lineRenderer`.
    if (!drawn) line.CreateLineRenderer();
    line.lineRenderer->material = theme.terrainMaterial ? material : GetDefaultMaterialCopy(*line.lineRenderer);
    line.lineRenderer->SetWidths(grayBoxLineWidth, grayBoxLineWidth);
    line.lineRenderer->SetColors(theme.grayBoxColor, theme.grayBoxColor);
    line.lineRenderer->sortingOrder = -1;
    return true;
}

}  // namespace Zephrin2d
