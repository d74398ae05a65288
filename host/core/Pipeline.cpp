/*
 * Turns source frames into output frames on two lanes, one for captures and one for thumbnails. A
 * job asks the adapter's allocator for an output frame, runs the algorithm and hands the frame
 * back through the filter's callback proxy. m_captures counts the unfinished captures; when a job
 * on the post lane finds it at zero, the fore lane is drained and completion is published.
 */
#include "host/core/Pipeline.h"

#include "framework/Event.h"
#include "framework/FilterBridge.h"

namespace Host::Core {

using namespace VmKiv::BridgeName;

namespace {

// The adapter has one pre-capture frame for all cameras, so they take turns with it.
std::mutex g_thumbnailMutex;

// What a filter gives back when it had nowhere to put its picture.
std::shared_ptr<ZqCamera::Frame> FrameWithoutBuffers(ZqCamera::Frame& source, VmKiv::KIVStreamType type)
{
    auto frame = source.KivCreateFrame(nullptr);
    frame->deleteBuffer(nullptr, 0);
    frame->SetStreamType(type);
    return frame;
}

}  // namespace

Pipeline::Pipeline(int32_t cameraId, VmKiv::IAdapterResource& resource, std::shared_ptr<EventAgency> events)
    : m_cameraId(cameraId), m_resource(resource), m_events(std::move(events))
{
    // Post-processing registers with a camera's routing proxies only once, so they are never destroyed.
    for (const char* name : {kPost, kFore, kStreamingFore, kLivePhoto}) {
        m_filters[name] = {resource.CreateFrameCallback(cameraId, name),
                           resource.CreateBufferAllocatorFactory(cameraId, name)};
    }
}

void Pipeline::Open()
{
    if (m_platform.device == nullptr) {
        m_platform = {m_resource.CreateDevice(m_cameraId, kPost, m_events),
                      m_resource.CreateEventCallback(m_cameraId, kPost, m_events)};
    }
}

void Pipeline::Close()
{
    if (m_platform.device != nullptr) {
        // Drops only the pipeline's own share. Jobs already queued have copied the platform, so
        // their device lives until they end.
        m_platform = {};
        m_resource.DestroyDevice(m_cameraId, kPost);
        m_resource.DestroyEventCallback(m_cameraId, kPost);
        // Queued behind the captures already posted, so they finish first; with none, this job
        // alone reports completion.
        m_postLane.Post([this] { ReportIfComplete(); });
    }
}

void Pipeline::DevelopCapture(std::shared_ptr<ZqCamera::Frame> source, Algorithm algorithm)
{
    // Counted before posting, so that a job can't see zero too early. With two captures queued,
    // the first takes the count from 2 to 1 and reports nothing, the second from 1 to 0 and
    // reports.
    ++m_captures;
    m_postLane.Post(
        [this, platform = m_platform, source = std::move(source), algorithm = std::move(algorithm)] {
            Develop(kPost, VmKiv::kPostProcOutput, platform, *source, algorithm);
            --m_captures;
            ReportIfComplete();
        });
}

void Pipeline::DevelopThumbnail(std::shared_ptr<ZqCamera::Frame> source, Algorithm algorithm)
{
    // Thumbnails are not counted: ReportIfComplete waits for this lane instead.
    m_foreLane.Post(
        [this, platform = m_platform, source = std::move(source), algorithm = std::move(algorithm)] {
            const std::lock_guard lock(g_thumbnailMutex);
            Develop(kFore, VmKiv::kPreCaptureOutput, platform, *source, algorithm);
        });
}

void Pipeline::Develop(const char* filterName, VmKiv::KIVStreamType type, const Platform& platform,
                       ZqCamera::Frame& source, const Algorithm& algorithm)
{
    const Filter& filter = m_filters.find(filterName)->second;
    auto output = filter.allocators->CreateAllocator(type)->GetFrame();
    if (output == nullptr) {
        output = FrameWithoutBuffers(source, type);
    }
    output->attachBuffers(&source, false);
    // With no buffers the algorithm is skipped, but the frame still goes back below.
    if (algorithm && output->getBufferCount() > 0) {
        algorithm({*platform.device, *platform.events, source, *output});
    }
    filter.frameReturn->OnFrame(std::move(output));
}

void Pipeline::ReportIfComplete()
{
    if (m_captures == 0) {
        m_foreLane.Drain();
        m_events->Publish(Kiv::EventId::kPostProcComplete);
    }
}

void Pipeline::Drain()
{
    m_foreLane.Drain();
    m_postLane.Drain();
}

void Pipeline::Stop()
{
    // The post lane goes first, because its job may be waiting in m_foreLane.Drain(). Were the
    // fore lane stopped first, its abandoned jobs would be cleared without a wake-up, and that
    // wait could last forever.
    m_postLane.Stop();
    m_foreLane.Stop();
}

}  // namespace Host::Core
