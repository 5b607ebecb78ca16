#include "platform/prelude.h"

namespace Corvane::TaldorEngine::AI {

struct TemplateNode {
    DESCRIBED(TemplateNode);

    std::string nameType;  ///< The node's class.
    Vector2 position;      ///< In the tool's diagram.
    std::vector<TemplateNode> children;
};
DESCRIBE(TemplateNode, Record, FIELDS(nameType, position, children));

struct TemplateKey {
    DESCRIBED(TemplateKey);

    TemplateNode node;
    std::string templateKey;
};
DESCRIBE(TemplateKey, Record, FIELDS(node, templateKey));

/// Branches stored for level tools. The game does not read them.
class BranchTemplate final : public Asset {
    DESCRIBED(BranchTemplate);

    std::vector<TemplateKey> templates;
};
DESCRIBE(BranchTemplate, Asset, FIELD_AS("template", templates));

}  // namespace Corvane::TaldorEngine::AI
