// quelmsoak [--seed N] [--seconds S] [--out FOLDER] [--replay EVENTS]
//
// Plays the real game at random, as a new player might, from a copy of dist/ on a virtual display of its own, and
// watches every picture it shows. The same seed sends the same events. Each event goes to events.log with its time and
// each picture to frames.log with its time and how long it took. When no picture comes for five seconds the stacks of
// all the game's threads go to stacks-N.txt, beside the events that came last; after five minutes without one the soak
// gives up, with the stacks once more in a file of the next number. At the end the browser is closed, the game is left
// with Escape, and one line tells how it went. A game that is still there a few seconds after the soak has ended,
// stopped or hung, is ended with SIGTERM and then SIGKILL, which the report tells; it also tells when the display
// server ended, should it. The exit status is 0 only when the game ended with 0, by itself, through that Escape, and no
// picture took five seconds or more; a game that ended before it ended early, which the report tells with the time.
// With --replay it sends the events of an events.log, each at its time, and nothing else; its last Escape is the one
// that leaves the game, and the report is named after the events rather than a seed. Either way the report counts what
// the game did: trips into the cave and shots from its log, scatterings from the keys it was sent, and its memory by
// the minute. The output folder is emptied first only when a soak made it, which its report tells, or a lone soak.lock
// that a soak left before its first report, and it holds nothing but what a soak writes; any other folder that holds
// something is refused with status 2 and left as it is. Of dist/ the game's copy takes only what the game needs, not
// the pictures and logs of earlier plays there. Of the soak's descriptors the game gets none but the standard streams.

#include "tests/soak/SoakFolder.h"
#include "tests/support/FrameWatch.h"
#include "tests/support/Process.h"
#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr char Title[] = "OGRE Render Window";
constexpr double StallSeconds = 5;
// A game that has shown nothing for this long will not come back in any time worth waiting.
constexpr double GiveUpSeconds = 300;
constexpr double TripSeconds = 60;
constexpr double StartSeconds = 120;
constexpr std::size_t RecentEvents = 20;
constexpr char ScatterKey[] = "g";
constexpr char Leave[] = "keydown Escape";
// The game takes an Escape and logs that the browser closed within a frame or two; this long only a fault explains.
constexpr double CloseSeconds = 30;
// What a game that is still there when the soak ends is given to end by itself, before the soak ends it.
constexpr int EndSeconds = 5;
// Written as soon as the output folder is made, and again at the end: it marks the folder as a soak's own.
constexpr char ReportFile[] = "report.txt";
constexpr char ReportStart[] = "soak ";

// The log lines that tell what the game did.
constexpr char Started[] = "main: EXIT CreateScene";
constexpr char Shot[] = "shot from: ";
constexpr char EnteredCave[] = "Entering New Environ: cave.";
constexpr char WentHome[] = "Entering New Environ: OUTSIDE.";
constexpr char BrowserOpened[] = "HUDGUI Instantiated";
constexpr char BrowserClosed[] = "main: Removing Close GUI: HUD";

/// Seconds as the report gives them.
std::string seconds(double value) {
    std::ostringstream text;
    text.precision(3);
    text << value;
    return text.str();
}

struct Recorded {
    double at;
    std::string words;
};

struct Options {
    unsigned seed = 1;
    /// What the report and the messages call the soak: its seed, or the events that it replays.
    std::string name;
    double seconds = 300;
    fs::path out;
    fs::path replay;
    /// Read before the output folder is emptied, which may hold them.
    std::vector<Recorded> events;
};

std::vector<Recorded> readEvents(const fs::path& file) {
    std::ifstream events(file);
    if (!events)
        throw std::runtime_error("cannot read " + file.string());
    std::vector<Recorded> recorded;
    double at = 0;
    for (std::string words; events >> at && std::getline(events >> std::ws, words);)
        recorded.push_back({at, words});
    return recorded;
}

constexpr char Usage[] =
    "usage: quelmsoak [--seed N] [--seconds S] [--out FOLDER] [--replay EVENTS]\n"
    "Plays the game at random on a virtual display of its own and tells whether it ever stopped drawing.\n"
    "  --seed N         the seed of the random play, a whole number of 0 or more (1)\n"
    "  --seconds S      how long to play (300)\n"
    "  --out FOLDER     where the events, the frames, the game's log and the report go (soak-N); it must be new,\n"
    "                   empty, or hold only what a soak wrote there, which is removed first\n"
    "  --replay EVENTS  sends the events of an events.log, each at its time, and nothing else\n"
    "  --help           shows this and plays nothing\n";

/// A word that the tool doesn't take: the usage is shown and nothing is played.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct HelpAsked {};

/// The word after the option at `at`, which is then passed over. An option that ends the line, or that another option
/// follows, has no value.
std::string valueOf(int count, char** words, int& at) {
    const std::string option = words[at];
    if (at + 1 >= count || words[at + 1][0] == '\0' || std::string(words[at + 1]).rfind("--", 0) == 0)
        throw UsageError(option + " needs a value");
    return words[++at];
}

/// The whole word as a number; "3x" is refused.
template <class Number>
Number numberFrom(const std::string& option, const std::string& word) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    if (error != std::errc() || stop != end)
        throw UsageError(option + " takes " +
                         (std::is_integral_v<Number> ? "a whole number of 0 or more" : "a number") + ", not \"" + word +
                         "\"");
    return number;
}

Options readOptions(int count, char** words) {
    Options options;
    for (int at = 1; at < count; ++at) {
        const std::string word = words[at];
        if (word == "--help") {
            throw HelpAsked{};
        } else if (word == "--seed") {
            options.seed = numberFrom<unsigned>(word, valueOf(count, words, at));
        } else if (word == "--seconds") {
            options.seconds = numberFrom<double>(word, valueOf(count, words, at));
            if (!std::isfinite(options.seconds) || options.seconds < 0)
                throw UsageError(word + " takes a number of 0 or more");
        } else if (word == "--out") {
            options.out = valueOf(count, words, at);
        } else if (word == "--replay") {
            options.replay = valueOf(count, words, at);
        } else {
            throw UsageError("unknown word \"" + word + "\"");
        }
    }
    if (!options.replay.empty())
        options.events = readEvents(options.replay);
    options.name = options.replay.empty() ? std::to_string(options.seed) : "replay of " + options.replay.string();
    if (options.out.empty())
        options.out = "soak-" + std::to_string(options.seed);
    // The game runs in a folder below it.
    options.out = fs::absolute(options.out);
    if (!options.out.has_filename()) // "soak/"
        options.out = options.out.parent_path();
    return options;
}

bool onlyItsLock(const fs::path& folder) {
    fs::directory_iterator entry(folder);
    return entry != fs::directory_iterator() && entry->path().filename() == LockFile &&
           entry->symlink_status().type() == fs::file_type::regular && ++entry == fs::directory_iterator();
}

/// Whether a soak made this folder: its report is there, or only its lock file, which a soak that ended before its
/// first report leaves. The report is looked at before it is opened, since opening a pipe would wait for a writer, and
/// a link may lead out of the folder.
bool madeBySoak(const fs::path& folder) {
    if (onlyItsLock(folder))
        return true;
    const fs::path file = folder / ReportFile;
    if (!fs::is_regular_file(fs::symlink_status(file)))
        return false;
    std::ifstream report(file);
    std::string line;
    return std::getline(report, line) && line.rfind(ReportStart, 0) == 0;
}

/// Refuses an output folder that cannot be made: it, or the first of the folders above it that is there, is no folder.
void checkPlace(const fs::path& out) {
    for (fs::path place = out;; place = place.parent_path()) {
        const fs::file_status status = fs::status(place);
        if (fs::is_directory(status))
            return;
        if (fs::exists(status))
            throw std::runtime_error("will not write into " + out.string() + ": " +
                                     (place == out ? "it" : place.string()) + " is not a folder");
        if (place == place.parent_path())
            return;
    }
}

std::runtime_error heldElsewhere(const fs::path& out) {
    return std::runtime_error("will not write into " + out.string() + ": another soak is playing there");
}

/// Leaves the output folder empty but for the report that marks it as the soak's own, and holds it for as long as
/// `lock` lives. A folder that holds anything else than a soak's output is refused and left as it is, also when it is
/// reached through a link, and so is a folder that another soak holds.
void claimFolder(const Options& options, FolderLock& lock) {
    const fs::path& out = options.out;
    checkPlace(out);
    // A soak that plays there holds its lock file from before it empties the folder until it ends.
    if (lock.take(out, false) == FolderLock::HeldElsewhere)
        throw heldElsewhere(out);
    if (fs::is_directory(out) && !fs::is_empty(out)) {
        if (!madeBySoak(out))
            throw std::runtime_error("will not empty " + out.string() + ": it holds no " + ReportFile +
                                     " of a soak, so a soak did not make it; name a new or an empty folder");
        if (const std::optional<fs::path> foreign = foreignEntry(out, QUELM_DIST_DIR))
            throw std::runtime_error("will not empty " + out.string() + ": it holds " + foreign->string() +
                                     ", which a soak does not write; move that away or name a new or an empty folder");
    }
    fs::create_directories(out);
    // Two soaks that start together on a folder without a lock file meet here.
    if (!lock.taken() && lock.take(out, true) == FolderLock::HeldElsewhere)
        throw heldElsewhere(out);
    for (const fs::directory_entry& entry : fs::directory_iterator(out))
        if (entry.path().filename() != LockFile)
            fs::remove_all(entry.path());
    std::ofstream(out / ReportFile) << ReportStart << options.name << ": started, no end reported\n";
}

/// Counts the lines of interest in a log that grows, reading each byte once.
class LogCounter {
public:
    explicit LogCounter(fs::path file) : mFile(std::move(file)) {}

    int operator[](const std::string& text) {
        update();
        return mCounts[text];
    }

private:
    void update() {
        std::ifstream log(mFile, std::ios::binary);
        log.seekg(std::streamoff(mRead));
        std::string line;
        while (std::getline(log, line)) {
            if (log.eof()) // a line still being written
                break;
            mRead += line.size() + 1;
            for (const char* text : {Started, Shot, EnteredCave, WentHome, BrowserOpened, BrowserClosed})
                if (line.find(text) != std::string::npos)
                    ++mCounts[text];
        }
    }

    fs::path mFile;
    std::size_t mRead = 0;
    std::map<std::string, int> mCounts;
};

/// A log that each line reaches as it is added. Its file is not left open in the programs that the soak starts.
class LogFile {
public:
    explicit LogFile(const fs::path& file) : mFile(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)) {
        if (mFile < 0)
            throw std::runtime_error("cannot write " + file.string());
    }
    ~LogFile() { close(mFile); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void add(const std::string& line) {
        for (std::size_t written = 0; written < line.size();) {
            const ssize_t count = write(mFile, line.data() + written, line.size() - written);
            if (count < 0 && errno != EINTR)
                throw std::runtime_error("cannot write a log");
            written += std::size_t(std::max<ssize_t>(count, 0));
        }
    }

private:
    int mFile;
};

/// In the child of a program about to start: sends the streams to the file, and keeps no other descriptor of it.
void sendTo(const fs::path& file, std::initializer_list<int> streams) {
    const int opened = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    for (const int stream : streams)
        dup2(opened, stream);
    if (opened > STDERR_FILENO)
        close(opened);
}

struct Frozen {};
struct NotStarted {};
struct Ended {
    int status;
};

class Soak {
public:
    explicit Soak(const Options& options);
    int run();

private:
    void startGame();
    void play();
    void replay();
    void act();
    void trip();
    void closeBrowser();
    void finish();
    /// Sends the Escape that leaves the game: from here on the game's end is the soak's own.
    void leave();

    void send(const std::string& words);
    void press(const std::string& key, double seconds);
    /// False when the text did not come within the time.
    bool holdUntilLogged(const std::string& key, const std::string& text, double seconds);
    void pass(double seconds);
    /// Also waits for two pictures, so that the game has polled what was sent.
    void settle();
    void tick();
    /// Throws Ended once the game has ended, or DisplayLost when the display server ended first.
    void checkGame();
    void logFrames();
    void stall();
    /// To stacks-`number`.txt.
    void writeStacks(int number);
    void writePicture();
    /// As the game's log tells, unless an Escape sent to close it was never seen to: the browser's state is then not
    /// known, and another Escape might leave the game.
    bool browserOpen() { return !mCloseUnseen && mLog[BrowserOpened] > mLog[BrowserClosed]; }
    double now() const { return std::chrono::duration<double>(Clock::now() - mStart).count(); }
    /// Nothing once the game has ended.
    std::optional<int> residentMegabytes() const;
    void sampleMemory();
    /// Gives the game a few seconds of its own, then ends it: the game may be stopped and never end at all.
    std::optional<int> endGame(std::optional<int> status);
    /// Tells why the soak stopped before the game ended, as its message and in the report.
    void fail(const std::string& why);
    std::string report(std::optional<int> status) const;
    /// Its part of the report: when a game that ended early did, or nothing.
    std::string endedEarly() const;
    /// Its part of the report: how the soak ended a game that did not end by itself, or nothing.
    std::string endedBySoak() const;

    template <class T>
    T pick(std::initializer_list<T> choices) {
        return *(choices.begin() + std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(mRandom));
    }
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(mRandom); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(mRandom); }

    Options mOptions;
    VirtualDisplay& mDisplay = VirtualDisplay::get();
    fs::path mGameFolder;
    LogCounter mLog;
    std::mt19937 mRandom;
    LogFile mEvents, mFrames;
    std::deque<std::string> mRecent;
    std::set<std::string> mHeld;
    std::unique_ptr<Process> mGame;
    std::unique_ptr<FrameWatch> mWatch;
    Clock::time_point mStart = Clock::now();
    Clock::time_point mLastFrame;
    double mLongest = 0;
    int mFrameCount = 0, mStalls = 0, mEventCount = 0, mScatterings = 0;
    bool mInStall = false;
    bool mCloseUnseen = false;
    /// The finishing Escape has been sent; a game that ends before that has ended early.
    bool mLeaving = false;
    std::optional<double> mEndedEarly;
    /// Why the soak stopped before the game ended; empty when it did not.
    std::string mFailure;
    Process::Ending mEnding = Process::Ending::Itself;
    double mNextTrip = TripSeconds;
    std::vector<int> mResident;
};

Soak::Soak(const Options& options)
    : mOptions(options), mGameFolder(options.out / "game"), mLog(mGameFolder / "Ogre.log"), mRandom(options.seed),
      mEvents(options.out / "events.log"), mFrames(options.out / "frames.log") {
    copyGame(QUELM_DIST_DIR, mGameFolder);
    fs::copy(QUELM_SOURCE_DIR "/config/ogre.cfg", mGameFolder);
}

int Soak::run() {
    std::optional<int> status;
    try {
        startGame();
        if (mOptions.replay.empty())
            play();
        else
            replay();
        finish();
        status = mGame->wait();
    } catch (const Ended& ended) {
        status = ended.status;
        if (!mLeaving)
            mEndedEarly = now();
    } catch (const Frozen&) {
        fail("gave up after " + seconds(GiveUpSeconds) + " s without a picture");
    } catch (const NotStarted&) {
        fail("the game did not start in " + seconds(StartSeconds) + " s");
    } catch (const DisplayLost&) {
        fail("the display server ended at " + seconds(now()) + " s");
    }
    status = endGame(status);
    const std::string line = report(status);
    std::cout << line << std::endl;
    std::ofstream(mOptions.out / ReportFile) << line << '\n';
    return status == 0 && mStalls == 0 && !mEndedEarly && mFailure.empty() && mEnding == Process::Ending::Itself ? 0
                                                                                                                 : 1;
}

std::optional<int> Soak::endGame(std::optional<int> status) {
    if (!mGame)
        return status;
    mEnding = mGame->end(std::chrono::seconds(EndSeconds));
    return mEnding == Process::Ending::Itself && status ? status : mGame->exitStatus();
}

void Soak::fail(const std::string& why) {
    mFailure = why;
    std::cout << ReportStart << mOptions.name << ": " << why << std::endl;
}

void Soak::startGame() {
    const fs::path out = mOptions.out;
    const fs::path folder = mGameFolder;
    mGame = std::make_unique<Process>(std::vector<std::string>{"./quelmgame"}, [out, folder] {
        fs::current_path(folder);
        sendTo(out / "stdout.txt", {STDOUT_FILENO});
        sendTo(out / "stderr.txt", {STDERR_FILENO});
    });
    while (!mLog[Started] || !mDisplay.hasWindow(Title)) {
        checkGame();
        if (now() > StartSeconds)
            throw NotStarted{};
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    mWatch = std::make_unique<FrameWatch>(mDisplay.window(Title));
    mLastFrame = Clock::now();
    while (mWatch->frames() < 2)
        tick();
}

void Soak::play() {
    while (now() < mOptions.seconds) {
        if (now() >= mNextTrip) {
            trip();
            mNextTrip = now() + TripSeconds;
        } else {
            act();
        }
        pass(between(0.05, 0.4));
    }
}

void Soak::replay() {
    // A recorded soak ends with the Escape that left its game: the game may end from the last Escape on.
    const std::vector<Recorded>& events = mOptions.events;
    const auto last =
        std::find_if(events.rbegin(), events.rend(), [](const Recorded& event) { return event.words == Leave; });
    const std::size_t leaving = last == events.rend() ? events.size() : std::size_t(events.rend() - last - 1);
    // The first event goes at once, the others as long after it as they came.
    std::optional<double> origin;
    for (std::size_t at = 0; at < events.size(); ++at) {
        if (!origin)
            origin = events[at].at - now();
        pass(events[at].at - *origin - now());
        mLeaving = mLeaving || at == leaving;
        send(events[at].words);
    }
}

// One thing a player might do, drawn with the weights of a restless player.
void Soak::act() {
    const int roll = between(0, 99);
    if (roll < 22) {
        const std::string key = pick({"w", "a", "s", "d", "Up", "Down"});
        const bool fast = between(0, 3) == 0;
        if (fast)
            send("keydown Shift_L");
        press(key, between(0.1, 1.5));
        if (fast)
            send("keyup Shift_L");
    } else if (roll < 28) {
        press(pick({"Left", "Right"}), between(0.1, 1.0));
    } else if (roll < 44) {
        for (int step = between(1, 8); step > 0; --step) {
            send("mousemove_relative -- " + std::to_string(between(-60, 60)) + " " + std::to_string(between(-40, 40)));
            settle();
        }
    } else if (roll < 58) {
        press("button1", 0);
    } else if (roll < 64) {
        const std::string button = pick({"1", "3"});
        send("mousedown " + button);
        for (int step = between(2, 8); step > 0; --step) {
            send("mousemove_relative -- " + std::to_string(between(-50, 50)) + " " + std::to_string(between(-20, 20)));
            settle();
        }
        send("mouseup " + button);
    } else if (roll < 70) {
        press(pick({"1", "2", "3", "4", "5", "6"}), 0);
    } else if (roll < 71) {
        press(ScatterKey, 0);
    } else if (roll < 74) {
        press("8", 0);
    } else if (roll < 82) {
        press(pick({"f", "p", "r", "t"}), 0);
    } else if (roll < 84) {
        press("i", 0);
    } else if (roll < 85) {
        send("keydown Control_L");
        press("i", 0);
        send("keyup Control_L");
    } else if (roll < 88) {
        press("h", 0);
    } else if (roll < 89) {
        press("Print", 0);
    } else {
        closeBrowser();
    }
}

// Home, then straight ahead into the cave.
void Soak::trip() {
    closeBrowser();
    holdUntilLogged("h", WentHome, 30);
    settle();
    holdUntilLogged("w", EnteredCave, 45);
}

// With the browser closed, Escape leaves the game; so no Escape follows this one before the log shows it taken.
void Soak::closeBrowser() {
    if (!browserOpen())
        return;
    const int closed = mLog[BrowserClosed];
    press("Escape", 0);
    const double giveUp = now() + CloseSeconds;
    while (mLog[BrowserClosed] == closed && now() < giveUp)
        pass(0.05);
    mCloseUnseen = mLog[BrowserClosed] == closed;
}

bool Soak::holdUntilLogged(const std::string& key, const std::string& text, double seconds) {
    const int before = mLog[text];
    send("keydown " + key);
    const double giveUp = now() + seconds;
    while (mLog[text] == before && now() < giveUp)
        pass(0.05);
    send("keyup " + key);
    return mLog[text] > before;
}

void Soak::finish() {
    for (const std::string& held : std::set<std::string>(mHeld))
        send((held.rfind("button", 0) == 0 ? "mouseup " + held.substr(6) : "keyup " + held));
    closeBrowser();
    if (const std::optional<int> megabytes = residentMegabytes())
        mResident.push_back(*megabytes);
    leave();
}

void Soak::leave() {
    mLeaving = true;
    send(Leave);
    const double giveUp = now() + 60;
    while (!mGame->exitStatus() && now() < giveUp)
        pass(0.05);
    send("keyup Escape");
}

void Soak::send(const std::string& words) {
    std::istringstream split(words);
    std::string verb, what;
    split >> verb >> what;
    if (verb == "keydown")
        mHeld.insert(what);
    else if (verb == "keyup")
        mHeld.erase(what);
    else if (verb == "mousedown")
        mHeld.insert("button" + what);
    else if (verb == "mouseup")
        mHeld.erase("button" + what);
    if (verb == "keydown" && what == ScatterKey)
        ++mScatterings;

    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f ", now());
    mEvents.add(stamp + words + "\n");
    mRecent.push_back(stamp + words);
    if (mRecent.size() > RecentEvents)
        mRecent.pop_front();
    ++mEventCount;
    mDisplay.xdotool(words);
}

void Soak::press(const std::string& key, double seconds) {
    const bool button = key.rfind("button", 0) == 0;
    send(button ? "mousedown " + key.substr(6) : "keydown " + key);
    pass(seconds);
    settle();
    send(button ? "mouseup " + key.substr(6) : "keyup " + key);
}

void Soak::pass(double seconds) {
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    do {
        tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (Clock::now() < until);
}

void Soak::settle() {
    const int seen = mWatch->frames();
    while (mWatch->frames() < seen + 2) {
        tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void Soak::tick() {
    if (mWatch->lost())
        throw DisplayLost("the display server ended");
    checkGame();
    sampleMemory();
    logFrames();
    const double silent = mWatch->sinceLast();
    if (silent >= StallSeconds && !mInStall)
        stall();
    if (silent >= GiveUpSeconds) {
        writeStacks(mStalls + 1);
        throw Frozen{};
    }
}

void Soak::checkGame() {
    const std::optional<int> status = mGame->exitStatus();
    if (!status)
        return;
    // The game ends too when its display server does, and that is then no fault of the game's.
    mDisplay.check();
    throw Ended{*status};
}

void Soak::logFrames() {
    for (const Clock::time_point frame : mWatch->takeNew()) {
        const double took = std::chrono::duration<double>(frame - mLastFrame).count();
        mLastFrame = frame;
        mLongest = std::max(mLongest, took);
        ++mFrameCount;
        char line[48];
        std::snprintf(line, sizeof line, "%.3f %.3f\n", std::chrono::duration<double>(frame - mStart).count(), took);
        mFrames.add(line);
        if (mInStall) {
            std::cout << ReportStart << mOptions.name << ": drew again after " << took << " s" << std::endl;
            mInStall = false;
        }
    }
}

void Soak::stall() {
    mInStall = true;
    ++mStalls;
    std::cout << ReportStart << mOptions.name << ": no picture for " << StallSeconds << " s at " << now()
              << " s; the last events:\n";
    for (const std::string& event : mRecent)
        std::cout << "  " << event << '\n';
    writePicture();
    writeStacks(mStalls);
}

// What the player still sees: the last picture before the stall.
void Soak::writePicture() {
    Picture picture = mDisplay.picture(Title);
    const Area size = picture.whole();
    const fs::path file = mOptions.out / ("stall-" + std::to_string(mStalls) + ".ppm");
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << size.width << ' ' << size.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.data()), std::streamsize(size.width) * size.height * 3);
    std::cout << "  the last picture: " << file.string() << '\n';
}

void Soak::writeStacks(int number) {
    const fs::path file = mOptions.out / ("stacks-" + std::to_string(number) + ".txt");
    const std::string id = std::to_string(mGame->id());
    Process gdb({"gdb", "-p", id, "-batch", "-ex", "set pagination off", "-ex", "thread apply all bt"}, [file] {
        sendTo(file, {STDOUT_FILENO, STDERR_FILENO});
    });
    gdb.wait();
    std::cout << "  stacks of all threads: " << file.string() << std::endl;
}

std::optional<int> Soak::residentMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(mGame->id()) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoi(line.substr(6)) / 1024;
    return std::nullopt;
}

void Soak::sampleMemory() {
    if (mResident.size() < std::size_t(now() / 60) + 1)
        if (const std::optional<int> megabytes = residentMegabytes())
            mResident.push_back(*megabytes);
}

std::string Soak::endedEarly() const {
    if (!mEndedEarly)
        return "";
    std::ostringstream part;
    part.precision(3);
    part << "ended early at " << *mEndedEarly << " s";
    if (mOptions.replay.empty())
        part << " of " << mOptions.seconds << " s, ";
    else
        part << ", before the replay left it, ";
    return part.str();
}

std::string Soak::endedBySoak() const {
    switch (mEnding) {
    case Process::Ending::Itself:
        return "";
    case Process::Ending::Terminated:
        return "the game did not end, so the soak ended it with SIGTERM, ";
    case Process::Ending::Killed:
        return "the game did not end, nor on SIGTERM, so the soak killed it with SIGKILL, ";
    }
    return "";
}

std::string Soak::report(std::optional<int> status) const {
    LogCounter log(mGameFolder / "Ogre.log");
    std::ostringstream line;
    line.precision(3);
    line << ReportStart << mOptions.name << ": " << int(now()) << " s, status "
         << (status ? std::to_string(*status) : "none") << ", " << (mFailure.empty() ? "" : mFailure + ", ")
         << endedBySoak() << endedEarly() << mFrameCount << " frames, longest " << mLongest << " s, " << mStalls
         << " stalls, " << log[EnteredCave] << " trips, " << log[Shot] << " shots, " << mScatterings << " scatterings, "
         << mEventCount << " events, resident MB by the minute:";
    for (const int megabytes : mResident)
        line << ' ' << megabytes;
    return line.str();
}

} // namespace

int main(int count, char** words) {
    try {
        const Options options = readOptions(count, words);
        FolderLock lock;
        claimFolder(options, lock);
        return Soak(options).run();
    } catch (const HelpAsked&) {
        std::cout << Usage;
        return 0;
    } catch (const UsageError& error) {
        std::cerr << "quelmsoak: " << error.what() << '\n' << Usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "quelmsoak: " << error.what() << std::endl;
        return 2;
    }
}
