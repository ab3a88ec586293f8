/*
 * Steps by velocity times frame time, so distance doesn't depend on frame rate: with dir (-1, 0,
 * 0), a 0.02 s frame shifts x by -0.02.
 */
#include "uikit/average_move.h"

#include "platform/scene/transform.h"
#include "platform/time.h"

void AverageMove::execute() {
  engine::Transform& tf = transform();
  tf.setPosition(tf.position() + dir * static_cast<float>(engine::Time::deltaTime()));
}
