#include "platform/content/content_loader.h"

#include "platform/base/log.h"
#include "platform/base/spelling.h"
#include "platform/reflect/codec.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/object_path.h"

namespace Platform {
namespace {

// Templates multiply what a file holds; these bound the result.
constexpr int deepestHierarchy = 200;
constexpr std::size_t mostCreated = 2'000'000;
/// Mistakes reported from one file: beyond these, one mistake has most likely caused the rest.
constexpr std::size_t mostMistakes = 20;
/// The objects whose paths a missing one is compared with, many times what a level holds: past them a suggestion would
/// cost seconds for each mistake of a file of many objects alike.
constexpr std::size_t mostObjectsSuggested = 10'000;

const Value::List& ListOrEmpty(const Value& description, std::string_view key) {
    static const Value::List empty;
    const Value* list = description.Find(key);
    return list ? list->Items() : empty;
}

/// A file holds `{"objects": [...]}`, or just one object.
std::span<const Value> ObjectsOf(const Value& document) {
    if (!document.Find("objects")) return {&document, 1};
    if (document.Members().size() > 1) throw ContentError("\"objects\" must be the file's only member");
    return document.Find("objects")->Items();
}

const TypeInfo& TypeOf(const Value& description, const TypeInfo& base) {
    description.Members();
    const Value* name = description.Find("type");
    if (!name) throw ContentError("\"type\" is missing");
    return TypeInfo::Named(name->Text(), base);
}

/// Members that the loader acts on itself. A field that is also called "type" or "id" is written "$type" or "$id".
bool IsStructural(std::string_view key, const Object& target) {
    if (!As<SceneObject>(&target)) return key == "type" || key == "id";
    return key == "id" || key == "components" || key == "children" || key == "template" || key == "overrides";
}

std::string_view FieldName(std::string_view key) { return key.substr(key.starts_with('$') ? 1 : 0); }

bool IsObjectName(std::string_view key, const Object& target) {
    return FieldName(key) == "name" && As<SceneObject>(&target);
}

/// Says `fault` of a key, and how to write "type" where a member was meant.
[[noreturn]] void RefuseKey(std::string_view key, std::string_view fault) {
    const std::string_view advice = key == "type" ? "; a member of that name is written \"$type\"" : "";
    throw ContentError(fmt::format("\"{}\" {}{}", key, fault, advice));
}

/// What an object is made of is settled before overrides apply.
void RefuseStructure(const Value& overridden, const Object& target) {
    for (const auto& [key, value] : overridden.Members()) {
        if (key != "id" && IsStructural(key, target)) RefuseKey(key, "cannot be overridden");
    }
}

/// An object's description holds its transform's members too.
Object& HolderOf(std::string_view key, Object& target) {
    auto* object = As<SceneObject>(&target);
    if (object && (key == "position" || key == "rotation" || key == "scale")) return object->GetTransform();
    return target;
}

/// An object's own members, its transform's and the loader's, for the nearest name to a wrong key.
[[noreturn]] void RefuseObjectKey(std::string_view key, const SceneObject& target) {
    std::vector<std::string> names{"position", "rotation", "scale", "components", "children", "template", "overrides"};
    for (const Member& field : target.GetType().fields) names.emplace_back(field.name);
    throw ContentError(fmt::format("an object has no member \"{}\"{}", key, DidYouMean(key, names)));
}

/// An object that a template names, which only the scenes using it can have.
struct OutsideReference : ContentError {
    using ContentError::ContentError;
};

bool MayHoldReferences(const ValueType& type) {
    return type.reference || type.record || (type.element && MayHoldReferences(*type.element));
}

/// What one description and its templates come to; the object that a template describes is the one that uses it.
struct Counted {
    double objects = 0;
    double ownComponents = 0;  ///< Of the object itself.
    double mostComponents = 0;
    double bytes = 0;      ///< Beside the object's own name, which the one that uses a template may change.
    double nameBytes = 0;  ///< `"name":"",` with the name, for an object that has one.
    bool builds = false;   ///< Whether a component builds something in a bake.
};

/// The written length of a component's type, since a bake writes its whole name: at least what the file says.
std::size_t WrittenLength(const TypeInfo* type, std::string_view name) {
    return type ? type->name.size() : name.size();
}

/// As the bake decides whether a scene builds: by either of the two hooks that it runs for that.
bool BuildsItself(const TypeInfo& type) {
    constexpr HookSet building = HookBit(Hook::Validated) | HookBit(Hook::EditorUpdate);
    return (type.hooks & building) != 0 || std::ranges::any_of(type.requirements, [](TypeGetter required) {
               return (required().hooks & building) != 0;
           });
}

class Counter {
public:
    Counted OfObject(const Value& description, int depth) {
        Counted counted;
        if (!description.IsMap() || depth > deepestHierarchy) return counted;
        const Value* base = description.Find("template");
        if (base && base->IsText()) {
            counted = OfTemplate(base->Text(), depth + 1);
        } else {
            // `{"components":[]},` is the least that an object is written as.
            counted.objects = 1;
            counted.bytes = 18;
        }
        // A name is written unless it is empty, the default.
        const Value* name = description.Find("name");
        if (name && name->IsText()) counted.nameBytes = name->Text().empty() ? 0 : 10 + double(name->Text().size());
        const Value* components = description.Find("components");
        for (const Value& component : components && components->IsList() ? components->Items() : Value::List{}) {
            const Value* typeName = component.IsMap() ? component.Find("type") : nullptr;
            if (!typeName || !typeName->IsText()) continue;
            const TypeInfo* type = Known(typeName->Text());
            const bool isTransform =
                type ? type->IsA(Transform::StaticType()) : typeName->Text().find("Transform") != std::string::npos;
            if (isTransform) continue;
            // `{"type":""},` with the name.
            counted.ownComponents += 1;
            counted.bytes += 12 + double(WrittenLength(type, typeName->Text()));
            counted.builds = counted.builds || (type && BuildsItself(*type));
        }
        counted.mostComponents = std::max(counted.mostComponents, counted.ownComponents);
        const Value* children = description.Find("children");
        for (const Value& child : children && children->IsList() ? children->Items() : Value::List{}) {
            const Counted inner = OfObject(child, depth + 1);
            counted.objects += inner.objects;
            counted.bytes += inner.bytes + inner.nameBytes;
            counted.mostComponents = std::max(counted.mostComponents, inner.mostComponents);
            counted.builds = counted.builds || inner.builds;
        }
        return counted;
    }

private:
    Counted OfTemplate(const std::string& path, int depth) {
        if (const auto known = templates.find(path); known != templates.end()) return known->second;
        // One that includes itself is refused as it is built.
        if (!open.insert(path).second) return {};
        Counted counted;
        try {
            const Value document = Assets::ReadJson(path);
            const Value* objects = document.IsMap() ? document.Find("objects") : nullptr;
            if (!objects) counted = OfObject(document, depth);
            if (objects && objects->IsList() && objects->Items().size() == 1) {
                counted = OfObject(objects->Items().front(), depth);
            }
        } catch (const ContentError&) {
        }
        open.erase(path);
        return templates[path] = counted;
    }

    /// Null for a type that loading will refuse.
    const TypeInfo* Known(const std::string& name) {
        const auto [known, isNew] = types.emplace(name, nullptr);
        if (!isNew) return known->second;
        try {
            known->second = &TypeInfo::Named(name, Component::StaticType());
        } catch (const ContentError&) {
        }
        return known->second;
    }

    std::map<std::string, Counted, std::less<>> templates;
    std::set<std::string, std::less<>> open;
    std::map<std::string, const TypeInfo*, std::less<>> types;
};

}  // namespace

Expansion Expansion::Of(const Value& document) {
    Expansion expansion;
    const Value* listed = document.IsMap() ? document.Find("objects") : nullptr;
    const std::span<const Value> roots = !listed            ? std::span(&document, 1)
                                         : listed->IsList() ? listed->Items()
                                                            : std::span<const Value>();
    Counter counter;
    std::map<std::string, std::pair<double, double>, std::less<>> bytesByName;
    for (const Value& root : roots) {
        const Counted counted = counter.OfObject(root, 0);
        expansion.objects += counted.objects;
        expansion.leastBakedBytes += counted.bytes + counted.nameBytes;
        expansion.builds = expansion.builds || counted.builds;
        expansion.mostComponentsOnOneObject = std::max(expansion.mostComponentsOnOneObject, counted.mostComponents);
        const Value* name = root.IsMap() ? root.Find("name") : nullptr;
        auto& [bytes, count] = bytesByName[name && name->IsText() ? name->Text() : ""];
        bytes += counted.bytes + counted.nameBytes;
        count += 1;
    }
    const auto largest = std::ranges::max_element(bytesByName, {}, [](const auto& each) { return each.second.first; });
    if (largest != bytesByName.end()) {
        expansion.largestRoot = largest->first;
        expansion.rootsOfThatName = largest->second.second;
    }
    return expansion;
}

ContentLoader::ContentLoader(std::string path, Value parsed) : document(std::move(parsed)) {
    current.scope = &scopes.emplace_back(Scope{nullptr, std::move(path)});
}

ContentLoader::~ContentLoader() {
    GiveAssetsOwners();
    if (ownerOfShared && !roots.empty()) ObjectStore::Kill(*ownerOfShared);
    for (Transform* root : roots) LifeCycle::Discard(root->Owner());
}

template <class Work>
void ContentLoader::ExplainingFailure(Work work) {
    try {
        work();
    } catch (const std::exception& failure) {
        throw ContentError(Explain(failure));
    }
}

/// Names the file, the place and, for a template, the file that uses it.
std::string ContentLoader::Explain(const std::exception& failure) const {
    std::string place = current.origin && current.target ? current.target->Label() : "";
    if (As<Asset>(current.target) && current.origin) place = current.origin->Path() + ":" + place;
    if (!Place().empty()) place += (place.empty() ? "" : ".") + Place();
    const std::string& user = scopes.front().path;
    const std::string usedIn = current.scope->path == user ? "" : fmt::format(" (in {}.json)", user);
    return fmt::format("{}.json{}: {}{}{}", current.scope->path, usedIn, place, place.empty() ? "" : ": ",
                       failure.what());
}

std::span<Transform* const> ContentLoader::CreateObjects() {
    std::span<const Value> descriptions;
    ExplainingFailure([&] {
        descriptions = ObjectsOf(document);
        // Templates that hold others multiply: counted first, what would come to too many is never built.
        const double objects = Expansion::Of(document).objects;
        if (objects > mostCreated) {
            throw ContentError(
                fmt::format("there are too many objects: with their templates they come to {:.0f}, "
                            "more than {}",
                            objects, mostCreated));
        }
    });
    for (const Value& description : descriptions) {
        const std::size_t made = roots.size();
        try {
            CreateObject(description, nullptr, scopes.front(), 0);
        } catch (const std::exception& failure) {
            // A template has nothing else to read; a scene reads its other objects, so that one pass reports them all.
            if (descriptions.size() == 1) throw ContentError(Explain(failure));
            creationMistakes.push_back(Explain(failure));
            ForgetPlace();
            if (creationMistakes.size() == mostMistakes) break;
            if (roots.size() == made) StandIn(description, nullptr);
        }
    }
    rootsByName.reserve(roots.size());
    for (Transform* root : roots) rootsByName.emplace(root->Owner().GetName(), root);
    return roots;
}

void ContentLoader::Adopt(Asset& asset) {
    ExplainingFailure([&] { Queue({&asset, &document, &scopes.front()}); });
    created.push_back(&asset);
}

void ContentLoader::Fill() {
    // A mistake in one member leaves the others to be read, so that one pass reports them all.
    std::vector<std::string> mistakes = std::exchange(creationMistakes, {});
    // By index: reading may still come upon something described in place.
    for (std::size_t i = 0; i < jobs.size() && mistakes.size() < mostMistakes; ++i) {
        for (const auto& [key, value] : jobs[i].members->Members()) {
            if (mistakes.size() == mostMistakes) break;
            current = jobs[i];
            try {
                ReadKey(key, value);
            } catch (const OutsideReference&) {
                ForgetPlace();
            } catch (const std::exception& failure) {
                mistakes.push_back(Explain(failure));
                ForgetPlace();
            }
        }
    }
    if (!mistakes.empty()) {
        std::string all = mistakes.front();
        for (const std::string& mistake : std::span(mistakes).subspan(1)) all += "\n" + mistake;
        throw ContentError(all);
    }

    if (standsAlone) return;
    ExplainingFailure([&] {
        GiveAssetsOwners();
        current.scope = &scopes.front();
        // Assets first, since components look into theirs.
        std::ranges::stable_partition(created, [](Object* object) { return As<Asset>(object) != nullptr; });
        for (Object* object : created) {
            auto* component = As<Component>(object);
            current.target = object;
            current.origin = component ? &component->Owner() : nullptr;
            object->WhenLoaded();
        }
    });
}

void ContentLoader::ReadKey(const std::string& key, const Value& value) {
    if (current.members->Find(key) != &value) RefuseKey(key, "is given twice");
    // Names are set already, and the index of roots views them.
    if (IsStructural(key, *current.target) || IsObjectName(key, *current.target)) return;
    Object& holder = HolderOf(key, *current.target);
    auto* object = As<SceneObject>(&holder);
    if (object && !object->GetType().FindField(FieldName(key))) RefuseObjectKey(key, *object);
    ReadField(holder.GetType(), &holder, FieldName(key), value, *this);
}

std::vector<SceneObject*> ContentLoader::Release() {
    std::vector<SceneObject*> objects;
    for (Transform* root : std::exchange(roots, {})) objects.push_back(&root->Owner());
    return objects;
}

SceneObject& ContentLoader::CreateObject(const Value& description, Transform* parent, Scope& scope, int depth) {
    current = {parent ? &parent->Owner() : nullptr, nullptr, &scope, parent ? &parent->Owner() : nullptr};
    if (depth > deepestHierarchy) throw ContentError("the objects are nested too deep");
    if (created.size() > mostCreated) throw ContentError("there are too many objects");
    description.Members();

    const Value* base = description.Find("template");
    SceneObject& object = base ? CreateFromTemplate(base->Text(), description, parent, scope, depth)
                               : CreateBareObject(description, parent);
    const Job job{&object, &description, &scope, &object};
    current = job;
    Queue(job);

    std::vector<Component*> templatesOwn(base ? object.Components().size() : 0);
    std::ranges::copy_n(object.Components().begin(), std::ssize(templatesOwn), templatesOwn.begin());
    for (const Value& component : ListOrEmpty(description, "components")) {
        current = job;
        NoteSecondComponent(component, templatesOwn, object, scope);
        CreateComponent(component, object, scope);
    }
    AddRequirements(object);
    for (const Value& child : ListOrEmpty(description, "children")) {
        CreateChild(child, object.GetTransform(), scope, depth + 1);
    }
    if (const Value* overrides = description.Find("overrides")) {
        current = job;
        for (const auto& [key, members] : overrides->Members()) {
            current = job;
            QueueOverride(key, members, object, scope);
        }
    }
    return object;
}

SceneObject& ContentLoader::CreateBareObject(const Value& description, Transform* parent) {
    const TypeInfo* transformType = &Transform::StaticType();
    const Value* name = description.Find("name");
    Within(std::string_view(name ? name->Text() : std::string_view()), [&] {
        for (const Value& component : ListOrEmpty(description, "components")) {
            const TypeInfo& type = TypeOf(component, Component::StaticType());
            if (type.IsA(*transformType)) transformType = &type;
            for (const TypeGetter required : type.requirements) {
                if (required().IsA(*transformType)) transformType = &required();
            }
        }
    });

    SceneObject& object = SceneObject::CreateDetached(*transformType);
    created.push_back(&object.GetTransform());
    if (parent) {
        parent->AttachChild(object.GetTransform());
    } else {
        roots.push_back(&object.GetTransform());
    }
    return object;
}

/// A child that fails is reported with the rest, so that its siblings are made and what refers to them is found.
void ContentLoader::CreateChild(const Value& description, Transform& parent, Scope& scope, int depth) {
    const std::size_t made = parent.Children().size();
    try {
        CreateObject(description, &parent, scope, depth);
    } catch (const std::exception& failure) {
        // The last one left to report ends the file's objects, as it does among the roots.
        if (creationMistakes.size() + 1 >= mostMistakes) throw;
        creationMistakes.push_back(Explain(failure));
        ForgetPlace();
        if (parent.Children().size() == made) StandIn(description, &parent);
    }
}

/// An object whose description failed, under its name, so that what refers to it does not fail as well.
void ContentLoader::StandIn(const Value& description, Transform* parent) {
    SceneObject& object = SceneObject::CreateDetached(Transform::StaticType());
    created.push_back(&object.GetTransform());
    if (parent) {
        parent->AttachChild(object.GetTransform());
    } else {
        roots.push_back(&object.GetTransform());
    }
    const Value* name = description.IsMap() ? description.Find("name") : nullptr;
    if (name && name->IsText()) object.SetName(name->Text());
}

SceneObject& ContentLoader::CreateFromTemplate(const std::string& path, const Value& description, Transform* parent,
                                               Scope& scope, int depth) {
    for (const Scope* user = &scope; user; user = user->outer) {
        if (user->path == path) throw ContentError(fmt::format("the template \"{}\" includes itself", path));
    }
    if (!templates.contains(path)) {
        try {
            templates.emplace(path, Assets::ReadJson(path));
        } catch (const ContentError& failure) {
            const Value* name = description.Find("name");
            if (!name || !name->IsText()) throw;
            throw ContentError(fmt::format("{}: {}", name->Text(), failure.what()));
        }
    }
    const std::span<const Value> objects = ObjectsOf(templates[path]);
    if (objects.size() != 1) throw ContentError(fmt::format("the template \"{}\" must hold one root object", path));

    Scope& inner = scopes.emplace_back(Scope{&scope, path});
    SceneObject& object = CreateObject(objects.front(), parent, inner, depth + 1);
    scopesOfInstances.emplace(&object, &inner);
    return object;
}

/// Two of a kind may be meant, and are when the new one has an id; but a template's own component is more often
/// changed under "overrides".
void ContentLoader::NoteSecondComponent(const Value& description, std::span<Component* const> templatesOwn,
                                        const SceneObject& object, const Scope& scope) {
    const TypeInfo& type = TypeOf(description, Component::StaticType());
    const bool hasOne = std::ranges::any_of(templatesOwn, [&](Component* each) { return &each->GetType() == &type; });
    if (!hasOne || description.Find("id") || type.IsA(Transform::StaticType())) return;
    notes.push_back(
        fmt::format("{}.json: {}: a second {} is added to the template's own; to change that one, write it "
                    "under \"overrides\"",
                    scope.path, object.GetName(), type.ShortName()));
}

void ContentLoader::CreateComponent(const Value& description, SceneObject& object, Scope& scope) {
    const TypeInfo& type = TypeOf(description, Component::StaticType());
    const bool isItsTransform = object.GetTransform().GetType().IsA(type);
    Component& component = isItsTransform ? object.GetTransform() : object.Attach(type);
    if (!isItsTransform) created.push_back(&component);
    Queue({&component, &description, &scope, &object});
}

void ContentLoader::AddRequirements(SceneObject& object) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        for (const TypeGetter required : object.Components()[i]->GetType().requirements) {
            if (object.Find(required())) continue;
            Component& added = object.Attach(required());
            created.push_back(&added);
            if (LifeCycle::editMode) added.WhenEditorReset();
        }
    }
}

/// The key is "Type", "Child/Path:Type", "Child/Path:" for the child object itself, or "#id".
void ContentLoader::QueueOverride(const std::string& key, const Value& members, SceneObject& object, Scope& scope) {
    const bool hasPath = key.find_first_of(":#") != std::string::npos;
    Object* target = nullptr;
    Within(std::string_view("overrides"), [&] {
        target = &Locate((hasPath ? "./" : ".:") + key, Object::StaticType());
        RefuseStructure(members, *target);
    });

    auto* component = As<Component>(target);
    SceneObject* origin = component ? &component->Owner() : As<SceneObject>(target);
    Queue({target, &members, &scope, origin ? origin : &object});
    AddRequirements(origin ? *origin : object);
}

void ContentLoader::Queue(const Job& job) {
    jobs.push_back(job);
    Declare(*job.members, *job.target, *job.scope);
    for (const auto& [key, value] : job.members->Members()) {
        if (IsObjectName(key, *job.target)) job.origin->SetName(value.Text());
        if (!value.IsList() && !value.IsMap()) continue;
        if (const Member* field = job.target->GetType().FindField(FieldName(key))) {
            current = job;
            Within(field->name, [&] { CreateNested(*field->type, value, job); });
        }
    }
}

void ContentLoader::Declare(const Value& description, Object& object, Scope& scope) {
    const Value* id = description.Find("id");
    if (id && !scope.ids.emplace(id->Text(), &object).second) {
        throw ContentError(fmt::format("the id \"{}\" is used twice", id->Text()));
    }
}

/// Creates what is described in place of a reference, early enough for its id to be found from anywhere.
void ContentLoader::CreateNested(const ValueType& type, const Value& value, const Job& job) {
    if (!MayHoldReferences(type)) return;
    if (value.IsList() && type.element) {
        for (const Value& item : value.Items()) CreateNested(*type.element, item, job);
    }
    if (!value.IsMap()) return;
    if (type.reference) {
        CreateInPlace(value, *type.reference, job);
        return;
    }
    for (const auto& [key, member] : value.Members()) {
        const Member* field = type.record ? type.record().FindField(key) : nullptr;
        if (const ValueType* inner = field ? field->type : type.element) CreateNested(*inner, member, job);
    }
}

Object& ContentLoader::CreateInPlace(const Value& description, const ReferenceKind& kind, const Job& job) {
    if (const auto made = job.scope->inPlace.find(&description); made != job.scope->inPlace.end()) return *made->second;

    const TypeInfo& wanted = kind.type();
    const TypeInfo& type = description.Find("type") || !wanted.CanCreate() ? TypeOf(description, wanted) : wanted;
    Object* object = nullptr;
    if (type.IsA(Asset::StaticType())) {
        object = &ObjectStore::Adopt(type.Create());
        unowned[object->GetHandle()] = {object, job};
    } else if (type.IsA(Component::StaticType()) && job.origin) {
        object = &job.origin->Attach(type);
    } else {
        throw ContentError(fmt::format("a {} cannot be described here", type.ShortName()));
    }
    job.scope->inPlace[&description] = object;

    const Job interrupted = current;
    Queue({object, &description, job.scope, job.origin});
    current = interrupted;
    created.push_back(object);
    return *object;
}

void ContentLoader::NoteUse(const Object& object) {
    const auto found = unowned.find(object.GetHandle());
    if (found == unowned.end() || !current.origin) return;
    Unowned& used = found->second;
    used.isShared |= !current.origin->GetTransform().IsWithin(used.describer.origin->GetTransform());
}

void ContentLoader::GiveAssetsOwners() {
    for (const auto& [handle, each] : std::exchange(unowned, {})) {
        if (each.isShared && !ownerOfShared) ownerOfShared = ObjectStore::Adopt(std::make_unique<Object>());
        ObjectStore::Tie(*each.asset, each.isShared ? *ownerOfShared : *each.describer.target);
    }
}

Object& ContentLoader::Resolve(const Value& reference, const ReferenceKind& kind) {
    Object& found =
        reference.IsMap() ? CreateInPlace(reference, kind, Job(current)) : Locate(reference.Text(), kind.type());
    NoteUse(found);
    if (kind.cast(&found)) return found;
    if (auto* object = As<SceneObject>(&found)) {
        for (Component* component : object->Components()) {
            if (kind.cast(component)) return *component;
        }
    }
    throw ContentError(fmt::format("\"{}\" is no {} and has none", found.Label(), kind.type().ShortName()));
}

/// "#id", "Object#id", an asset's path, or an object's or a template's path with an optional ":Type".
Object& ContentLoader::Locate(std::string_view reference, const TypeInfo& wanted) {
    if (const std::size_t hash = reference.find('#'); hash != std::string::npos) {
        const std::string_view id = reference.substr(hash + 1);
        return hash == 0 ? LocateId(id, current.origin, current.scope)
                         : LocateId(id, &LocateObject(reference.substr(0, hash)), nullptr);
    }
    if (wanted.IsA(Asset::StaticType())) return LoadAsset(reference, wanted);

    const std::size_t colon = std::min(reference.find(':'), reference.size());
    const std::string_view path = reference.substr(0, colon);
    const std::string_view typeName = reference.substr(std::min(colon + 1, reference.size()));
    const bool isFile = !path.starts_with('.') && !rootsByName.contains(path.substr(0, path.find('/'))) && IsFile(path);
    Object& found = isFile ? LoadAsset(path, Object::StaticType()) : LocateObject(path);

    auto* object = As<SceneObject>(&found);
    if (!object || typeName.empty()) return found;
    if (Object* component = FindByTypeName(*object, typeName)) return *component;

    std::vector<std::string> names;
    for (Component* component : object->Components()) names.push_back(NameLike(component->GetType().name, typeName));
    throw ContentError(fmt::format("\"{}\" has no {}{}", object->Path(), typeName, DidYouMean(typeName, names)));
}

/// Many objects made alike name the same files, and each look would otherwise ask the file system again.
bool ContentLoader::IsFile(std::string_view path) {
    auto known = filesFound.find(path);
    if (known == filesFound.end()) known = filesFound.emplace(std::string(path), Assets::Exists(path)).first;
    return known->second;
}

/// An image or a sound that cannot be read is logged where it is read; this adds who refers to it.
Object& ContentLoader::LoadAsset(std::string_view path, const TypeInfo& wanted) {
    const int errorsBefore = Log::ErrorCount();
    Object& asset = Assets::Load(path, wanted);
    if (Log::ErrorCount() != errorsBefore) {
        Log::Error("{}", Explain(std::runtime_error(fmt::format("uses \"{}\", which cannot be read", path))));
    }
    return asset;
}

SceneObject& ContentLoader::LocateObject(std::string_view path) {
    const auto root = rootsByName.find(path.substr(0, path.find('/')));
    const std::span<Transform* const> starts = root == rootsByName.end() ? roots : std::span(&root->second, 1);
    if (SceneObject* object = FollowPath(starts, current.origin, path)) {
        if (IsAmbiguousPath(roots, current.origin, path)) {
            ambiguities.push_back(Explain(std::runtime_error(
                fmt::format("\"{}\" is the path of more than one object, and the first of them is taken: give "
                            "them names of their own",
                            path))));
        }
        return *object;
    }

    std::vector<std::string> paths;
    const bool fromOrigin = path.starts_with("./") && current.origin;
    const std::string ownPath = fromOrigin ? current.origin->Path() : "";
    for (const Transform* top : fromOrigin ? current.origin->GetTransform().Children() : roots) {
        const bool visitedAll = top->Owner().VisitTree(Inactive::Include, [&](const SceneObject& object) {
            paths.push_back((fromOrigin ? "." : "") + object.Path().substr(ownPath.size()));
            return paths.size() < mostObjectsSuggested;
        });
        if (!visitedAll) break;
    }
    // A template checked alone leaves what only a scene holds unread, and need not look through the files.
    const bool isOutside = standsAlone && !path.starts_with("./");
    if (!fromOrigin && !isOutside) std::ranges::move(Assets::Paths(), std::back_inserter(paths));
    const std::string fault = fmt::format("there is no object or file \"{}\"{}", path, DidYouMean(path, paths));
    if (isOutside) throw OutsideReference(fault);
    throw ContentError(fault);
}

/// Looks in `scope` and the files that use it, then in the templates that `instance` or an ancestor was made from.
Object& ContentLoader::LocateId(std::string_view id, const SceneObject* instance, const Scope* scope) const {
    std::vector<const Scope*> searched;
    for (; scope; scope = scope->outer) searched.push_back(scope);
    for (const Transform* place = instance ? &instance->GetTransform() : nullptr; place; place = place->Parent()) {
        for (auto [use, end] = scopesOfInstances.equal_range(&place->Owner()); use != end; ++use) {
            searched.push_back(use->second);
        }
    }
    for (const Scope* each : searched) {
        if (const auto found = each->ids.find(id); found != each->ids.end()) return *found->second;
    }

    std::vector<std::string> ids;
    for (const Scope* each : searched) {
        for (const auto& entry : each->ids) ids.push_back(entry.first);
    }
    const std::string fault = fmt::format("there is no id \"{}\"{}", id, DidYouMean(id, ids));
    if (standsAlone) throw OutsideReference(fault);
    throw ContentError(fault);
}

}  // namespace Platform
