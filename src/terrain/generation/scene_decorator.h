#pragma once

#include "terrain/generation/terrain/terrain_2d.h"
#include "terrain/spline/components/spline_line_renderer.h"
#include "terrain/spline/decorators/spline_decorator.h"

namespace Zephrin2d {

/// Themes the splines below it by their tags: it gives each a terrain and decorations, and substitutes their materials
/// for as long as it is enabled. Enabling or disabling it rebuilds them all, in the running game too.
class SceneDecorator final : public SceneDecoratorBase {
    DESCRIBED(SceneDecorator);

public:
    /// GRAYBOX is for blocking a level out: coloured lines, and flat tints on whatever a tag asks to see.
    enum class SceneMode { GRAYBOX, COMPLETE };
    /// Only the splines that it governs, or all below it that have one of its tags.
    enum class ViewMode { IN_USE, ALL_CHILDREN };
    using Splines = std::vector<Ref<BezierSpline>>;

    struct TagDecorator {
        DESCRIBED(TagDecorator);

        Name tag;
        Ref<DecorationMaterial> decoMaterial;
        RenderGradientColor gradientColor;
        Ref<Terrain2DMaterial> terrainMaterial;
        RenderTintColor terrainTintColor;
        Color grayBoxColor{0.5f, 0.5f, 0.5f};
        bool displayDecoratorOnGrayBox = false;
        bool displayTerrainOnGrayBox = false;
    };

    SceneMode sceneMode = SceneMode::COMPLETE;
    std::vector<TagDecorator> tagDecorators;  ///< The first for a tag wins.
    float grayBoxLineWidth = 0.5f;
    Ref<Transform> transformParent;  ///< Stored for level tools.

    using SceneDecoratorBase::FindActiveParentSceneDecoratorUntilRoot;
    /// The nearest running decorator above the child's object, whatever its tags; or null.
    static SceneDecorator* FindActiveParentSceneDecoratorUntilRoot(const SceneDecorator& child);
    /// Nearest first, running or not.
    static std::vector<SceneDecorator*> FindAllParentsSceneDecorators(const SceneDecorator& child);
    static std::vector<SceneDecorator*> FindAllChildrenSceneDecorators(const SceneDecorator& parent);

    /// Null for a tag that is not in use.
    const TagDecorator* FindTag(Name tag) const;
    bool IsTagInUse(Name tag) const override { return FindTag(tag) != nullptr; }
    bool IsEmpty() const { return tagDecorators.empty(); }
    void AddNewTag(Name tag);
    void RemoveTag(Name tag);
    void RemoveTagAndRefreshRemovedSplines(Name tag);
    void RemoveTagAndRefreshAll(Name tag);

    // A tag that is not in use gives null, false or white.
    Ref<DecorationMaterial> GetDecorationMaterial(Name tag) const { return ThemeOf(tag).decoMaterial; }
    Ref<Terrain2DMaterial> GetTerrain2DMaterial(Name tag) const { return ThemeOf(tag).terrainMaterial; }
    const RenderGradientColor* GetDecoRenderGradientColor(Name tag) const;
    const RenderTintColor* GetTerrainRenderTint(Name tag) const;
    bool IsDecorationUsedOnGrayBox(Name tag) const { return ThemeOf(tag).displayDecoratorOnGrayBox; }
    bool IsTerrainUsedOnGrayBox(Name tag) const { return ThemeOf(tag).displayTerrainOnGrayBox; }
    Color GetColorOnGrayBox(Name tag) const { return ThemeOf(tag).grayBoxColor; }

    /// An empty `filterTag` takes every tag in use. Despite its name, the flag leaves disabled splines out.
    Splines GetAllSceneSplines(Name filterTag = {}, bool includeInactivesAndDisabled = false,
                               ViewMode viewMode = ViewMode::ALL_CHILDREN) const;
    std::map<Name, Splines> GetSceneSplinesDictionary(ViewMode viewMode) const;
    std::map<Name, Splines> GetBezierSplinesForViewMode(ViewMode viewMode) const {
        return GetSceneSplinesDictionary(viewMode);
    }

    // Each gives the present components of the splines, in order, and adds the missing ones when asked.
    std::vector<Ref<SplineDecorator>> GetSplinesDecorators(const Splines& splines, bool createIfMissing) const;
    static std::vector<Ref<Terrain2D>> GetSplinesTerrains(const Splines& splines, bool createIfMissing);
    /// One that it adds is marked as made by a scene decorator.
    static std::vector<Ref<SplineLineRenderer>> GetSplinesLineRenderers(const Splines& splines, bool createIfMissing);

    /// Every tagged spline below it.
    void RefreshScene(bool createIfMissing) { RefreshScene(GetAllSceneSplines(), createIfMissing); }
    void RefreshScene(const Splines& splines, bool createIfMissing);
    void RefreshSplineDecorators(const Splines& splines, bool createIfMissing);
    static void RefreshSplineTerrains(const Splines& splines, bool createIfMissing);
    /// Only the lines that a scene decorator made. A missing one is added only where a running decorator governs it.
    void RefreshSplineLineRenderers(const Splines& splines, bool createIfMissing);
    void PurgeDecorationMaterials();
    /// The tag list always exists.
    void Purge() {}
    /// A plain material for the lines of tags without a terrain material, owned by `owner`.
    static Ref<Material> GetDefaultMaterialCopy(const Object& owner);

    void ClearScene();
    static void ClearSplineDecorators(const Splines& splines);
    static void ClearSplineTerrains(const Splines& splines);
    static void DeleteSplineLineRenderers(const Splines& splines);

    void RandomizeScene(bool createIfMissing);
    void RandomizeColors(bool createIfMissing);

    bool SetSceneDecoratorData(SplineModifierWithCallbacks& component, bool onlyIfOutdated) override;

private:
    void WhenEnabled() override { RefreshScene(true); }
    void WhenDisabled() override { RefreshScene(true); }

    bool Theme(SplineDecorator& decorator, const TagDecorator& theme, bool onlyIfOutdated);
    bool Theme(Terrain2D& terrain, const TagDecorator& theme, bool onlyIfOutdated);
    bool Theme(SplineLineRenderer& line, const TagDecorator& theme, bool onlyIfOutdated) const;
    void Link(SplineDecorator& decorator, const TagDecorator& theme);
    const TagDecorator& ThemeOf(Name tag) const;
    const TagDecorator& ThemeOf(const Component& component) const { return ThemeOf(component.Owner().Tag()); }
    bool IsGrayBox() const { return sceneMode == SceneMode::GRAYBOX; }
};

}  // namespace Zephrin2d
