#pragma once
// A screen that offers a reward for a rewarded video. The video service lies outside the game; when it
// exists, it reports the result through these two calls.
class IVideoStarter {
 public:
  virtual ~IVideoStarter() = default;
  virtual void VideoComplete() = 0;
  virtual void VideoClose() = 0;
};
