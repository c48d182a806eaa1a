/*
 * Feeds YAML scenes and templates to the engine and checks the objects that come out. A small
 * component class with a reference, a number, an enum, a list and a signal is registered under a
 * name that the YAML can use. The fixture writes a template built on it, then each test loads or
 * adds files, looks objects up by path or type, and compares fields or the reported problems.
 */
#include "engine/scene/Schema.h"
#include "tests/support/EngineTest.h"

namespace qs {
namespace {

using testing::HasSubstr;

// Not a Component and not registered, so a search for it can succeed just through a component that
// also derives from it.
struct Glowing {
    virtual ~Glowing() = default;
};

struct Lamp : Component {
    // The values leave a gap (-1, 0, 7), so a name read from YAML can't be turned into a value by
    // its place in the list.
    enum class Fuel { Unknown = -1, Oil, Gas = 7 };

    struct Wick {
        static void Describe(Schema<Wick>& schema) { schema.Field("length", &Wick::length).Field("of", &Wick::of); }

        float length = 1;
        Ref<Lamp> of;
    };

    // The order of the fields shows in messages: the test of mistakes expects "it has: flame,
    // power".
    static void Describe(Schema<Lamp>& schema)
    {
        schema.Field("flame", &Lamp::flame)
            .Field("power", &Lamp::power)
            .Field("fuel", &Lamp::fuel)
            .Field("wicks", &Lamp::wicks)
            .Field("onLit", &Lamp::onLit)
            .Operation("SetPower", &Lamp::SetPower);
    }

    void SetPower(int value) { power = value; }

    Ref<SceneObject> flame;
    int power = 1;
    Fuel fuel = Fuel::Unknown;
    std::vector<Wick> wicks;
    Signal<int> onLit;
};

// Glowing comes first, so with common compilers the Lamp part doesn't start where the object
// starts. A search by either type has to convert the pointer properly.
struct StormLamp : Glowing, Lamp {};

const Registration<Lamp> lampClass("Lamp");
const Registration<StormLamp, Lamp> stormLampClass("StormLamp");

class SceneFileTest : public EngineTest {
protected:
    SceneFileTest()
    {
        // Flame and "." are relative references, so whatever is made from the template must point
        // at its own child and its own lamp.
        WriteContent("templates/Lamp.yaml", R"(
position: [1, 2, 3]
components:
  - Lamp: {flame: ./Flame, fuel: Gas, wicks: [{length: 2, of: .}], onLit: {call: SetPower}}
children:
  - name: Flame
)");
    }
};

TEST_F(SceneFileTest, CopiesPointAtTheirOwnPartsAndKeepTheirOverrides)
{
    // Position gives two numbers and keeps the template's third: [5, 6] over [1, 2, 3] becomes (5,
    // 6, 3). The Lamp entry changes the template's component instead of adding a second one.
    LoadScene(R"(
- {name: A, template: Lamp, position: [5, 6], components: [Lamp: {power: 4}], overrides: {Flame: {active: false}}}
- {name: B, template: Lamp}
)");
    const Ref<Lamp> a = Get<Lamp>("A"), b = Get<Lamp>("B"), copy = Instantiate(a);
    EXPECT_EQ(a->Object()->Position(), Vec3(5, 6, 3));
    EXPECT_FALSE(a->flame->IsActiveSelf());
    EXPECT_TRUE(b->flame->IsActiveInScene());
    EXPECT_EQ(copy->fuel, Lamp::Fuel::Gas);
    for (const Ref<Lamp>& lamp : {a, b, copy}) {
        EXPECT_EQ(lamp->flame->Parent(), lamp->Object());
        EXPECT_EQ(lamp->wicks.at(0).of, lamp);
    }
    // Raising the copy's signal must reach the copy's SetPower alone, so the powers end as 4, 1
    // and 9.
    copy->onLit.Raise(9);
    EXPECT_EQ(std::tuple(a->power, b->power, copy->power), std::tuple(4, 1, 9));
    EXPECT_EQ(LoadTemplate("Lamp")->GetComponent<Lamp>()->power, 1);
}

TEST_F(SceneFileTest, FindsSubclassesAndInterfacesInHierarchyOrder)
{
    EXPECT_FALSE(Find<Glowing>());
    // Set before the load, and for Lamp, yet it must also reach the StormLamp on First.
    World::Current().Override("Lamp.power=3");
    LoadScene(R"(
- {name: Off, active: false, components: [Lamp]}
- {name: First, components: [StormLamp], children: [{name: Second, components: [Lamp]}]}
- {name: Third, components: [Lamp]}
)");
    const auto first = Get<Lamp>("First"), second = Get<Lamp>("First/Second"), third = Get<Lamp>("Third");
    // Parents come before their children and those before the next sibling; Off is inactive and
    // left out.
    EXPECT_EQ(FindAll<Lamp>(), (std::vector{first, second, third}));
    EXPECT_EQ(Find<Glowing>(), first);
    EXPECT_EQ(first->power, 3);
    EXPECT_EQ(Find<Lamp>(Include::Inactive)->Name(), "Off");
    // The order is that of the hierarchy at the time of the search, not the order of loading.
    third->Object()->SetAsFirstSibling();
    EXPECT_EQ(Find<Lamp>(), third);
}

TEST_F(SceneFileTest, MistakesNameTheirFileAndLine)
{
    WriteContent("templates/Loop.yaml", "children:\n  - template: Loop\n");
    WriteContent("templates/Blank.yaml", "# cut short\n");
    const std::pair<const char*, const char*> cases[] = {
        {"- name: A\n- name: [B\n", ".yaml:3: "},
        {"- name: A\n  components: [Lump]", ".yaml:2: there is no component class \"Lump\""},
        {"- name: A\n  components:\n  - Lamp: {powr: 1}", ".yaml:3: Lamp has no field \"powr\" (it has: flame, power"},
        {"- name: A\n  components: [Lamp: {flame: Gone}]", ".yaml:2: there is no object \"Gone\""},
        {"- name: A\n  components: [Lamp: {fuel: Coal}]", ".yaml:2: \"Coal\" is not one of: Unknown, Oil, Gas"},
        {"- name: A\n  components: [Lamp: {onLit: {call: Fly}}]", ".yaml:2: A has no operation \"Fly\""},
        {"- {name: A, components: [Lamp: {flame: B}]}\n- name: B\n- name: B", ".yaml:1: \"B\" could be"},
        {"- template: Loop", "content/templates/Loop.yaml:2: the template \"Loop\" nests itself"},
        {"- &a {name: A, children: [*a]}", ".yaml:1: an alias"},
        {"just words", ".yaml:1: expected a list"},
        {"", ".yaml: the file holds nothing"},
        {"- template: Blank", "content/templates/Blank.yaml: the file holds nothing"},
    };
    for (const auto& [yaml, message] : cases) {
        LoadScene(yaml);
        EXPECT_THAT(TakeProblems(), HasSubstr(message));
    }
}

TEST_F(SceneFileTest, AHeldLoadWaitsAndAMissingOneFails)
{
    WriteContent("scenes/held.yaml", "- template: Lamp");
    const auto held = Scenes::Load("held"), missing = Scenes::Load("nowhere");
    // Must be set before a frame runs, or the load could finish first.
    held->held = true;
    RunFrames(3);
    EXPECT_FALSE(held->done || Find<Lamp>());
    // A failed load counts as done too, so whoever waits for done doesn't wait forever.
    EXPECT_TRUE(missing->done && missing->failed);
    EXPECT_THAT(TakeProblems(), HasSubstr("nowhere.yaml"));
    held->held = false;
    RunFrames();
    EXPECT_TRUE(held->done && Find<Lamp>());
}

TEST_F(SceneFileTest, ChangingParentKeepsTheWorldPlaceEvenUnderAMirror)
{
    LoadScene("- {name: Mirror, position: [2, 0, 1], scale: [-2, 2]}\n- {name: Cup, position: [4, 4, 5]}");
    const auto cup = FindObject("Cup");
    cup->SetParent(FindObject("Mirror"));
    // Undoing the parent gives ((4 - 2) / -2, (4 - 0) / 2, 5 - 1) = (-1, 2, 4).
    EXPECT_EQ(cup->LocalPosition(), Vec3(-1, 2, 4));
    EXPECT_EQ(cup->WorldScale(), Vec2(1));
    FindObject("Mirror")->SetLocalScale(0);
    // With a scale of 0 the cup falls onto the mirror's x and y, but depth isn't scaled: 1 + 4 =
    // 5.
    EXPECT_EQ(cup->Position(), Vec3(2, 0, 5));
}

} // namespace
} // namespace qs
