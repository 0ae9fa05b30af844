#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"

namespace engine {

// Decodes picture files on threads of its own, so that the frame that first shows a large
// picture does not wait for it: asked ahead for what a screen will show, it hands each finished
// picture to the thread that takes it. The threads start with the first request and end with
// the decoder. A picture handed over belongs to the taker alone: no worker keeps a reference.
class PictureDecoder {
  public:
    struct Result {
        // None when the file could not be decoded, with the reason.
        RefPtr<Texture> texture;
        std::string error;
    };

    PictureDecoder() = default;
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues the picture file at `path` ahead of every picture queued before (moving it there
    // when it is queued already), unless it is being decoded or waiting to be taken already.
    void request(const std::string& path);
    // Whether `path` is queued, being decoded or waiting to be taken.
    bool isRequested(const std::string& path) const;
    // The decoded picture of a requested path, waited for while a worker decodes it, decoded on
    // the calling thread while no worker has started it; none when it was not requested.
    std::optional<Result> take(const std::string& path);
    // Forgets the requests of those paths: queued, decoded and not taken, or still being
    // decoded (then dropped when done).
    void drop(const std::vector<std::string>& paths);
    // Forgets every request: the queued ones are dropped, those being decoded are waited for
    // and dropped too.
    void forgetAll();

  private:
    void work();

    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;
    std::deque<std::string> queue_;
    std::unordered_set<std::string> decoding_;
    // Being decoded, but no longer wanted.
    std::unordered_set<std::string> unwanted_;
    std::unordered_map<std::string, Result> done_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
