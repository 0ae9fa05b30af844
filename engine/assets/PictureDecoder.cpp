#include "engine/assets/PictureDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/assets/ImageIO.h"

namespace engine {

namespace {

// A screen's pictures are decoded side by side, on a few of the machine's cores and never all.
std::size_t workerCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, 4);
}

}  // namespace

PictureDecoder::~PictureDecoder() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    queued_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void PictureDecoder::request(const std::string& path) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (decoding_.contains(path)) {
            unwanted_.erase(path);
            return;
        }
        if (stopping_ || done_.contains(path)) {
            return;
        }
        // The latest request is decoded first: what a screen asks for while it is built comes
        // before what was asked for ahead of it in case it would be shown.
        std::erase(queue_, path);
        queue_.push_front(path);
        if (workers_.empty()) {
            for (std::size_t i = 0; i < workerCount(); ++i) {
                workers_.emplace_back([this] { work(); });
            }
        }
    }
    queued_.notify_one();
}

bool PictureDecoder::isRequested(const std::string& path) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return (decoding_.contains(path) && !unwanted_.contains(path)) || done_.contains(path) ||
           std::find(queue_.begin(), queue_.end(), path) != queue_.end();
}

std::optional<PictureDecoder::Result> PictureDecoder::take(const std::string& path) {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto waiting = std::find(queue_.begin(), queue_.end(), path);
    if (waiting != queue_.end()) {
        // Wanted now and no worker has started it: the taker decodes it itself rather than wait
        // behind what was asked for ahead of it, so the workers and the taker share a screen's
        // pictures.
        queue_.erase(waiting);
        lock.unlock();
        Result result;
        result.texture = ImageIO::loadImage(path, &result.error);
        return result;
    }
    // A request dropped while a worker decodes it is forgotten, as one dropped before.
    const bool forgotten =
        decoding_.contains(path) ? unwanted_.contains(path) : !done_.contains(path);
    if (forgotten) {
        return std::nullopt;
    }
    finished_.wait(lock, [&] { return done_.contains(path); });
    const auto found = done_.find(path);
    Result result = std::move(found->second);
    done_.erase(found);
    return result;
}

void PictureDecoder::drop(const std::vector<std::string>& paths) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& path : paths) {
        std::erase(queue_, path);
        done_.erase(path);
        if (decoding_.contains(path)) {
            unwanted_.insert(path);
        }
    }
}

void PictureDecoder::forgetAll() {
    std::unique_lock<std::mutex> lock(mutex_);
    queue_.clear();
    finished_.wait(lock, [&] { return decoding_.empty(); });
    done_.clear();
    unwanted_.clear();
}

void PictureDecoder::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            // What SDL kept for this thread (the reason of a picture it could not read) goes
            // with it.
            lock.unlock();
            SDL_TLSCleanup();
            return;
        }
        const std::string path = std::move(queue_.front());
        queue_.pop_front();
        decoding_.insert(path);
        lock.unlock();
        Result result;
        result.texture = ImageIO::loadImage(path, &result.error);
        lock.lock();
        const bool wanted = unwanted_.erase(path) == 0;
        if (wanted) {
            done_[path] = std::move(result);
        }
        // Done before the lock is let go below, so that no one sees the path still decoding and
        // no longer unwanted.
        decoding_.erase(path);
        finished_.notify_all();
        if (!wanted) {
            // Released outside the lock: a large picture takes a moment to free.
            lock.unlock();
            result = {};
            lock.lock();
        }
    }
}

}  // namespace engine
