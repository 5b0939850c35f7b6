/*
 * Turns the kind stored in a TweenAnimation into the object that animates the matching property,
 * and binds that object before handing it out. TweenAnimation asks for it on first use and keeps
 * the result, so a later change to _animation doesn't replace an animation already made.
 */
#include "uianim/AnimationFactory.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "uianim/AnchorMaxAnimation.h"
#include "uianim/AnchorMinAnimation.h"
#include "uianim/FadeAnimation.h"
#include "uianim/FillAmountAnimation.h"
#include "uianim/MoveAnimation.h"
#include "uianim/MoveArchorsAnimation.h"
#include "uianim/MoveLocalAnimation.h"
#include "uianim/RotationAnimation.h"
#include "uianim/ScaleAnimation.h"
#include "uianim/SizeDeltaAnimation.h"
#include "uianim/TweenAnimation.h"

namespace Tern::TweenAnimation {

std::unique_ptr<IAnimation> AnimationFactory::CreateAnimation() {
    std::unique_ptr<IAnimation> made;
    // There is no default case: a stored number that matches no enumerator, such as 10, leaves
    // made null and the caller gets nullptr.
    switch (_tweenAnimation->_animation) {
    case EAnimation::Move: made = std::make_unique<MoveAnimation>(); break;
    case EAnimation::MoveLocal: made = std::make_unique<MoveLocalAnimation>(); break;
    case EAnimation::MoveArchors: made = std::make_unique<MoveArchorsAnimation>(); break;
    case EAnimation::Scale: made = std::make_unique<ScaleAnimation>(); break;
    case EAnimation::Rotation: made = std::make_unique<RotationAnimation>(); break;
    case EAnimation::Fade: made = std::make_unique<FadeAnimation>(); break;
    case EAnimation::SizeDelta: made = std::make_unique<SizeDeltaAnimation>(); break;
    case EAnimation::FillAmount: made = std::make_unique<FillAmountAnimation>(); break;
    case EAnimation::AnchorMin: made = std::make_unique<AnchorMinAnimation>(); break;
    case EAnimation::AnchorMax: made = std::make_unique<AnchorMaxAnimation>(); break;
    }
    if (!made) return nullptr;
    // Binding must come before any other call, because FloatAnimation's Show and Hide read option
    // pointers that are set only here.
    made->Initialized(*this);
    return made;
}

} // namespace Tern::TweenAnimation
