#pragma once

#include <vector>

/// Where the mix goes. While nothing is open, sounds keep time as usual but are neither decoded nor heard.
namespace Platform::AudioOutput {

/// Logs one line and stays closed when the machine has no sound device.
void OpenDevice();

/// Opens an output that plays only as far as `RenderLoopback` asks. False when that is not supported.
bool OpenLoopback();
inline constexpr int loopbackSampleRate = 44100;
/// The next frames of the mix, as left and right samples in turn.
std::vector<float> RenderLoopback(int frames);

bool IsOpen();
/// Stops every voice.
void Close();

}  // namespace Platform::AudioOutput
