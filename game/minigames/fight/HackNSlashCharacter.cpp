/*
 * Runs a fighter frame by frame: Update picks attack, walk or idle, in that order, from the
 * subclass's answers and the colliders in reach. Strike and Flinch are routines that hold isBusy
 * while they last and share one handle, so a hit can replace an attack. Trigger contacts maintain
 * the list of colliders in reach, and LateUpdate ties depth to height. Nothing acts until
 * Activate, which also runs Init if the first frame has not.
 */
#include "game/minigames/fight/HackNSlashCharacter.h"

#include "engine/physics/Body.h"
#include "engine/scene/Schema.h"
#include "game/simulation/actors/Actor.h"

namespace qs {
namespace {

const Registration<HackNSlashCharacter> registration("HackNSlashCharacter");

constexpr float animationSpeedPerUnit = 0.5f;

} // namespace

void HackNSlashCharacter::Describe(Schema<HackNSlashCharacter>& schema)
{
    using Self = HackNSlashCharacter;
    schema.Field("movementSpeed", &Self::movementSpeed)
        .Field("health", &Self::health)
        .Field("damage", &Self::damage)
        .Field("attackTime", &Self::attackTime)
        .Field("attackCooldown", &Self::attackCooldown)
        .Field("takeDamageTime", &Self::takeDamageTime)
        .Field("attackAnimation", &Self::attackAnimation)
        .Field("walkAnimation", &Self::walkAnimation)
        .Field("takeDamageAnimation", &Self::takeDamageAnimation)
        .Field("hearts", &Self::hearts);
}

void HackNSlashCharacter::OnFirstFrame()
{
    // Activate may have come first; a set actor marks that Init has run, and a second Init would
    // take the current health for the full one.
    if (!actor) Init();
}

void HackNSlashCharacter::Init()
{
    actor = GetComponent<Actor>();
    actor->Init();
    fullHealth = health;
    ShowHearts();
    if (const Ref<Body> body = GetComponent<Body>()) {
        body->triggerEntered.AddOnce(this, &HackNSlashCharacter::OnTouch);
        body->triggerExited.AddOnce(this, &HackNSlashCharacter::OnPart);
    }
}

void HackNSlashCharacter::Activate()
{
    if (!actor) Init();
    active = true;
    health = fullHealth;
    // Taken at activation, so that LateUpdate keeps the depth the character was placed with
    // relative to its height.
    depthOffset = Object()->Position().z - Object()->Position().y;
    ShowHearts();
}

void HackNSlashCharacter::Deactivate()
{
    // A stopped routine does not get to its own last line, so isBusy has to be cleared here, or
    // the character could not act after the next Activate.
    active = isBusy = false;
    currentActionRoutine.Stop();
    ShowHearts();
}

void HackNSlashCharacter::OnTouch(Ref<Collider> own, Ref<Collider> other)
{
    // Another's trigger is that one's reach, not that one: where two reaches overlap, neither reaches the other.
    if (own->isTrigger && !other->isTrigger && other->FindInParents<HackNSlashCharacter>()) {
        collidersInRange.push_back(other);
    }
}

void HackNSlashCharacter::OnPart(Ref<Collider> own, Ref<Collider> other)
{
    if (own && own->isTrigger) RemoveFirst(collidersInRange, other);
}

Ref<HackNSlashCharacter> HackNSlashCharacter::FirstInRange() const
{
    // Entries whose collider is gone or disabled are passed over, so the next one in order of
    // contact becomes the target.
    for (const Ref<Collider>& collider : collidersInRange) {
        if (collider && collider->IsActiveAndEnabled()) return collider->FindInParents<HackNSlashCharacter>();
    }
    return {};
}

void HackNSlashCharacter::Update()
{
    // While the game stands still (a pause menu, a tutorial) its keys and clicks are not the fight's.
    const bool paused = Time::Delta() == 0;
    if (!active || paused) return;

    const Vec3 direction = GetMovementDirection();
    const Ref<HackNSlashCharacter> target = FirstInRange();
    if (CanAttack(target)) Attack(target);
    else if (CanMove(direction)) Move(direction);
    else if (!isBusy) Idle();
}

void HackNSlashCharacter::LateUpdate()
{
    // A wall pushes it back in y alone, which would otherwise leave it ever deeper in the picture.
    const Vec2 position = Object()->Position2D();
    if (active) Object()->SetPosition(Vec3(position, position.y + depthOffset));
}

// The limit is on the squared length, so directions shorter than 0.00001 count as standing still.
// That also keeps a zero vector from being normalized in Move.
bool HackNSlashCharacter::CanMove(Vec2 direction) const { return !isBusy && glm::dot(direction, direction) >= 1e-10f; }

bool HackNSlashCharacter::CanAttack(Ref<HackNSlashCharacter>) const
{
    // The target is not looked at here, so unless a subclass asks for one, the character also
    // strikes at nothing. With a cooldown of 3, an attack begun at second 10 allows the next at
    // 13.
    return !isBusy && Time::Now() - lastAttackTime >= attackCooldown;
}

void HackNSlashCharacter::Move(Vec3 direction)
{
    // As z equals y in the direction, it takes part in the normalizing: straight up is (0, 1, 1),
    // so a speed of 5 climbs about 3.5 units per second on the screen, against 5 sideways.
    const Vec3 destination = Object()->Position() + Normalized(direction) * movementSpeed * Time::Delta();
    if (destination == Object()->Position() || !PositionIsValid(destination)) return;

    // Vertical movement keeps the last facing, which Strike uses as well.
    if (direction.x != 0) currentDirection = direction.x > 0 ? Node::Dir::E : Node::Dir::W;
    actor->PlayAnimation(currentDirection, walkAnimation, true, movementSpeed * animationSpeedPerUnit);
    Object()->SetPosition(destination);
}

void HackNSlashCharacter::Idle() { actor->PlayAnimation(Actor::SkeletonType::Default, "ambient", false); }

void HackNSlashCharacter::Attack(Ref<HackNSlashCharacter> target)
{
    // The handle is kept so that TakeDamage and Deactivate can cut the strike off.
    currentActionRoutine = StartRoutine(Strike(target));
}

Routine HackNSlashCharacter::Strike(Ref<HackNSlashCharacter> target)
{
    isBusy = true;
    const Actor::Facing facing = Actor::DirectionToSkeletonType(currentDirection);
    actor->SetSkeleton(facing.type, facing.flip);
    // Fits the animation to the attack: one that lasts 1 second plays at double speed for an
    // attackTime of 0.5.
    const float speed = actor->GetAnimationDuration(attackAnimation) / attackTime;
    actor->PlayAnimation(facing.type, attackAnimation, false, facing.flip, speed, true);
    // The damage lands at the start of the strike, so cutting the strike off later does not take
    // it back.
    if (target) target->TakeDamage(damage);
    lastAttackTime = Time::Now();
    co_await Seconds(attackTime);
    isBusy = false;
}

void HackNSlashCharacter::TakeDamage(float amount)
{
    // Left running, the old routine would clear isBusy in the middle of the flinch.
    currentActionRoutine.Stop();
    currentActionRoutine = StartRoutine(Flinch(amount));
}

Routine HackNSlashCharacter::Flinch(float amount)
{
    isBusy = true;
    const float speed = actor->GetAnimationDuration(takeDamageAnimation) / takeDamageTime;
    actor->PlayAnimation(Actor::SkeletonType::Default, takeDamageAnimation, false, false, speed, true);
    health -= amount;
    ShowHearts();
    if (health <= 0) Die();
    co_await Seconds(takeDamageTime);
    isBusy = false;
}

void HackNSlashCharacter::Die() { Destroy(Object()); }

void HackNSlashCharacter::ShowHearts() const
{
    for (int i = 0; i < Count(hearts); ++i) {
        // A started point of health still shows its heart: at 2.5, hearts 0, 1 and 2 are shown.
        // Outside a fight all are hidden.
        if (hearts[i]) hearts[i]->SetActive(active && float(i) < health);
    }
}

} // namespace qs
