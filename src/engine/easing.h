// Easing curves: each maps the share of time gone, 0 to 1, to the share of the way covered.
#pragma once

namespace zubbly {

using Easing = float (*)(float);

namespace ease {

float linear(float t);
float inQuad(float t);
float outQuad(float t);
float inOutQuad(float t);
float inExpo(float t);
float outExpo(float t);
float outBack(float t);
float inOutBack(float t);
float outElastic(float t);
float outBounce(float t);

}  // namespace ease
}  // namespace zubbly
