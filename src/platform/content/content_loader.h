#pragma once

#include <deque>
#include <unordered_map>

#include "platform/content/assets.h"
#include "platform/reflect/stream.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// What a file's objects come to once their templates are made, counted on the descriptions before anything is
/// built, so that a file whose templates multiply past a bound is refused without the memory and time of building it.
struct Expansion {
    double objects = 0;
    double mostComponentsOnOneObject = 0;  ///< Of those that a description names, beside the transform.
    /// The least that the objects come to as a baked scene writes them, in bytes: each at least its name and its
    /// components' whole types.
    double leastBakedBytes = 0;
    /// Whether a component builds something in a bake. A file in which nothing does is not baked but kept as it is,
    /// and loaded so.
    bool builds = false;
    std::string largestRoot;  ///< The name of the roots that come to the most bytes together.
    double rootsOfThatName = 0;

    /// Counts `document`, reading each template it uses once. What cannot be read counts as nothing: loading says why.
    static Expansion Of(const Value& document);
};

/// Turns one content file into objects outside the scene. Everything is created first and filled in afterwards, so
/// a reference may point anywhere. Failures are thrown as ContentError, naming the file and the place.
class ContentLoader final : private Reader {
public:
    ContentLoader(std::string path, Value document);
    /// Destroys the objects unless they were released.
    ~ContentLoader() override;

    /// Creates the objects of a scene or a template, with default values.
    std::span<Transform* const> CreateObjects();
    /// Takes the document as the description of this asset.
    void Adopt(Asset& asset);

    /// Reads every member, resolves every reference and runs the WhenLoaded hooks.
    void Fill();
    /// Reads every member of a template on its own, for `check`: references to objects that only a scene using it
    /// can hold stay empty, and no WhenLoaded hook runs.
    void FillAlone() {
        standsAlone = true;
        Fill();
    }
    /// Hands over the roots.
    std::vector<SceneObject*> Release();
    /// Owns the assets that are described on one object and used by others too, which must outlast that object.
    Ref<Object> OwnerOfShared() const { return ownerOfShared; }
    /// What may be a mistake but loads, such as a second component of a kind that a template has: for `check`.
    const std::vector<std::string>& Notes() const { return notes; }
    /// References by a path that more than one object answers to: for `check`, which refuses them.
    const std::vector<std::string>& Ambiguities() const { return ambiguities; }

private:
    /// One use of a file: ids belong to it, so that a template can be used many times.
    struct Scope {
        const Scope* outer = nullptr;
        std::string path;
        std::map<std::string, Object*, std::less<>> ids;
        std::map<const Value*, Object*> inPlace;  ///< What was made for each description that stands for a reference.
    };

    /// Members to be read into something.
    struct Job {
        Object* target = nullptr;
        const Value* members = nullptr;
        Scope* scope = nullptr;
        SceneObject* origin = nullptr;  ///< Where relative paths start; null inside an asset file.
    };

    /// An asset described in place, whose owner is not known before every reference has been read.
    struct Unowned {
        Object* asset = nullptr;
        Job describer;
        bool isShared = false;
    };

    template <class Work>
    void ExplainingFailure(Work work);
    std::string Explain(const std::exception& failure) const;
    void ReadKey(const std::string& key, const Value& value);

    SceneObject& CreateObject(const Value& description, Transform* parent, Scope& scope, int depth);
    SceneObject& CreateBareObject(const Value& description, Transform* parent);
    SceneObject& CreateFromTemplate(const std::string& path, const Value& description, Transform* parent, Scope& scope,
                                    int depth);
    void CreateChild(const Value& description, Transform& parent, Scope& scope, int depth);
    void StandIn(const Value& description, Transform* parent);
    void NoteSecondComponent(const Value& description, std::span<Component* const> templatesOwn,
                             const SceneObject& object, const Scope& scope);
    void CreateComponent(const Value& description, SceneObject& object, Scope& scope);
    void AddRequirements(SceneObject& object);
    void QueueOverride(const std::string& key, const Value& members, SceneObject& object, Scope& scope);
    void Queue(const Job& job);
    void CreateNested(const ValueType& type, const Value& value, const Job& job);
    Object& CreateInPlace(const Value& description, const ReferenceKind& kind, const Job& job);
    void Declare(const Value& description, Object& object, Scope& scope);

    void NoteUse(const Object& object);
    void GiveAssetsOwners();

    Object& Resolve(const Value& reference, const ReferenceKind& kind) override;
    Object& Locate(std::string_view reference, const TypeInfo& wanted);
    Object& LoadAsset(std::string_view path, const TypeInfo& wanted);
    bool IsFile(std::string_view path);
    SceneObject& LocateObject(std::string_view path);
    Object& LocateId(std::string_view id, const SceneObject* instance, const Scope* scope) const;

    Value document;
    std::map<std::string, Value> templates;
    std::deque<Scope> scopes;
    std::multimap<const SceneObject*, const Scope*> scopesOfInstances;
    std::vector<Transform*> roots;
    std::unordered_map<std::string_view, Transform*> rootsByName;
    std::vector<Job> jobs;
    std::vector<Object*> created;
    std::map<Detail::Handle, Unowned> unowned;
    Ref<Object> ownerOfShared;
    Job current;  ///< What an error would be about.
    std::vector<std::string> notes;
    std::vector<std::string> ambiguities;
    std::map<std::string, bool, std::less<>> filesFound;  ///< Whether each path that a reference names is a file.
    std::vector<std::string> creationMistakes;  ///< Objects of a scene that could not be made, reported by Fill.
    bool standsAlone = false;
};

}  // namespace Platform
