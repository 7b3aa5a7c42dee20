<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BookCard</name>
    <message>
        <source>E</source>
        <translation>東</translation>
    </message>
    <message>
        <source>S</source>
        <translation>南</translation>
    </message>
    <message>
        <source>W</source>
        <translation>西</translation>
    </message>
    <message>
        <source>True north</source>
        <translation>真北</translation>
    </message>
    <message>
        <source>Magnetic north
%1 %2</source>
        <translation>磁北
%1 %2</translation>
    </message>
    <message>
        <source>Grid north
%1</source>
        <translation>座標北
%1</translation>
    </message>
    <message>
        <source>Target point</source>
        <translation>目標点</translation>
    </message>
    <message>
        <source>%1 (not accepted)</source>
        <translation>%1（採用しない）</translation>
    </message>
</context>
<context>
    <name>BookFile</name>
    <message>
        <source>%1 is not a field book: the file is too large.</source>
        <translation>%1 は観測簿ではありません（ファイルが大きすぎます）。</translation>
    </message>
    <message>
        <source>%1 is not a field book of this program.</source>
        <translation>%1 はこのプログラムの観測簿ではありません。</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the program (file format %2); this version reads format %3. Use a newer program to open it.</source>
        <translation>%1 は新しい版のプログラムで保存されています（ファイル形式 %2）。この版が読めるのは形式 %3 までです。新しい版で開いてください。</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 は壊れています: %2。</translation>
    </message>
    <message>
        <source>not all was written</source>
        <translation>一部しか書き込めませんでした</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 を開けません: %2。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>the program reading it has stopped</source>
        <translation>読み取る側のプログラムが終了しました</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>閉じられています</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1.</source>
        <translation>標準出力に書き込めません: %1。</translation>
    </message>
</context>
<context>
    <name>BookTexts</name>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> ほか %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>緯度</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>経度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>標高</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>気温</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>気圧</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>DUT1</source>
        <translation>DUT1</translation>
    </message>
    <message>
        <source>UTC offset</source>
        <translation>UTC との時差</translation>
    </message>
    <message>
        <source>Clock correction</source>
        <translation>時計補正</translation>
    </message>
    <message>
        <source>Plane zone</source>
        <translation>平面直角座標系</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>観測日</translation>
    </message>
    <message>
        <source>Clock time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>%1° to %2°</source>
        <translation>%1°〜%2°</translation>
    </message>
    <message>
        <source>%1 to %2 m</source>
        <translation>%1〜%2 m</translation>
    </message>
    <message>
        <source>%1 to %2 °C</source>
        <translation>%1〜%2 °C</translation>
    </message>
    <message>
        <source>%1 to %2 hPa</source>
        <translation>%1〜%2 hPa</translation>
    </message>
    <message>
        <source>%1 to %2 s</source>
        <translation>%1〜%2 秒</translation>
    </message>
    <message>
        <source>%1 to %2 h</source>
        <translation>%1〜%2 時間</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1〜%2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be read as a value; it is taken within %3.</source>
        <translation>%1:「%2」は数値として読めません。%3 の範囲で入力してください。</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3.</source>
        <translation>%1: %2 は %3 の範囲外です。</translation>
    </message>
    <message>
        <source>the clock time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>the target reading</source>
        <translation>目標点読定</translation>
    </message>
    <message>
        <source>the sun reading</source>
        <translation>太陽読定</translation>
    </message>
    <message>
        <source>Draft, not computed: %1 not typed yet.</source>
        <translation>下書き（計算しません）: %1 が未入力です。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1「%2」</translation>
    </message>
    <message>
        <source>clock time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>target reading</source>
        <translation>目標点読定</translation>
    </message>
    <message>
        <source>sun reading</source>
        <translation>太陽読定</translation>
    </message>
    <message>
        <source>tilt</source>
        <translation>傾斜</translation>
    </message>
    <message>
        <source>Cannot be read: %1. Correct the entry.</source>
        <translation>読めません: %1。入力を直してください。</translation>
    </message>
    <message>
        <source>The sun is too near the zenith for a limb or tilt correction.</source>
        <translation>太陽が天頂に近すぎて、周縁補正・傾斜補正ができません。</translation>
    </message>
    <message>
        <source>The sun&apos;s place could not be computed for these values.</source>
        <translation>この値では太陽の位置を計算できません。</translation>
    </message>
    <message>
        <source>The built-in ephemeris takes dates from 1900-03-01 to 2100-02-28 (JST).</source>
        <translation>内蔵の暦で扱える日付は 1900-03-01 から 2100-02-28（日本標準時）までです。</translation>
    </message>
    <message>
        <source>The date is outside the time scales of the precise ephemeris.</source>
        <translation>観測日が精密暦の時刻系で扱える範囲の外です。</translation>
    </message>
    <message>
        <source>The true time is not a valid UTC time.</source>
        <translation>真時刻が UTC の時刻として正しくありません（閏秒でない 60 秒など）。</translation>
    </message>
    <message>
        <source>%1 is outside %2.</source>
        <translation>%1が %2 の範囲外です。</translation>
    </message>
    <message>
        <source>The station lies %1° from the central meridian of zone %2; grid north is given within %3° of it.</source>
        <translation>観測点は第%2系の中央子午線から %1° 離れています。座標北は中央子午線から %3° 以内で求めます。</translation>
    </message>
    <message>
        <source>Grid north is not available in this build.</source>
        <translation>この版では座標北を計算できません。</translation>
    </message>
    <message>
        <source>it is not complete JSON (line %1, column %2)</source>
        <translation>JSON として完全ではありません（%1 行 %2 文字目）</translation>
    </message>
    <message>
        <source>it is not complete JSON (a number too large for the program)</source>
        <translation>JSON として読めません（プログラムで扱えない大きな数があります）</translation>
    </message>
    <message>
        <source>pointing %1: </source>
        <translation>観測 %1: </translation>
    </message>
    <message>
        <source>station: </source>
        <translation>観測点: </translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 が数値ではありません</translation>
    </message>
    <message>
        <source>%1 is out of its range</source>
        <translation>%1 が範囲外です</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 が整数ではありません</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 が文字列ではありません</translation>
    </message>
    <message>
        <source>%1 is not true or false</source>
        <translation>%1 が true でも false でもありません</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>オブジェクトではありません</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 がオブジェクトではありません</translation>
    </message>
    <message>
        <source>%1 is not a list</source>
        <translation>%1 がリストではありません</translation>
    </message>
    <message>
        <source>%1 is none of %2</source>
        <translation>%1 が %2 のどれでもありません</translation>
    </message>
    <message>
        <source>%1 is not a date YYYY-MM-DD</source>
        <translation>%1 が YYYY-MM-DD の日付ではありません</translation>
    </message>
    <message>
        <source>%1 is not a time hh:mm:ss</source>
        <translation>%1 が hh:mm:ss の時刻ではありません</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 が 2 回あります</translation>
    </message>
    <message>
        <source>%1 does not read as %2</source>
        <translation>%1 が %2 の値と合いません</translation>
    </message>
    <message>
        <source>a value is not what the layout allows</source>
        <translation>形式に合わない値があります</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>読む権限がありません</translation>
    </message>
    <message>
        <source>the system refused to read it (%1)</source>
        <translation>読み込みに失敗しました（%1）</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>フォルダー %1 がありません</translation>
    </message>
    <message>
        <source>the folder or the file is read-only, or you may not write there</source>
        <translation>フォルダーかファイルが読み取り専用か、書き込む権限がありません</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the system refused to write it (%1)</source>
        <translation>書き込みに失敗しました（%1）</translation>
    </message>
    <message>
        <source>✕ No. %1</source>
        <translation>✕ No. %1</translation>
    </message>
    <message>
        <source>pair spread %1″ &gt; %2″</source>
        <translation>対回較差 %1″ &gt; %2″</translation>
    </message>
    <message>
        <source>face left %1, face right %2: unequal</source>
        <translation>正 %1・反 %2（正反の数が違います）</translation>
    </message>
    <message numerus="yes">
        <source>%n face pair(s), fewer than 2</source>
        <translation>
            <numerusform>対回 %n（2 対回に足りません）</numerusform>
        </translation>
    </message>
    <message>
        <source>time before the pointing above: No. %1</source>
        <translation>時刻が前の観測より前: No. %1</translation>
    </message>
    <message>
        <source>below the horizon: No. %1</source>
        <translation>地平線下の観測: No. %1</translation>
    </message>
    <message>
        <source>not computed: No. %1</source>
        <translation>計算できない観測: No. %1</translation>
    </message>
    <message>
        <source>Within tolerance</source>
        <translation>許容範囲内</translation>
    </message>
    <message>
        <source>Observe again</source>
        <translation>要再観測</translation>
    </message>
    <message>
        <source>ddd.mmss</source>
        <translation>度.分秒</translation>
    </message>
    <message>
        <source>d m s or decimal degrees</source>
        <translation>度 分 秒・10進の度</translation>
    </message>
    <message>
        <source>the Polaris reading</source>
        <translation>北極星読定</translation>
    </message>
    <message>
        <source>Polaris reading</source>
        <translation>北極星読定</translation>
    </message>
    <message>
        <source>Polaris needs the precise ephemeris, which this build does not have; the built-in one computes the sun only.</source>
        <translation>北極星の計算には精密暦が必要ですが、この版には精密暦がありません（内蔵の暦は太陽だけを計算します）。</translation>
    </message>
    <message>
        <source>Polaris needs the precise ephemeris: the built-in one computes the sun only. Choose the precise ephemeris for this book.</source>
        <translation>北極星の計算には精密暦が必要です（内蔵の暦は太陽だけを計算します）。この観測簿の暦を精密暦にしてください。</translation>
    </message>
    <message>
        <source>Polaris&apos;s place could not be computed for these values.</source>
        <translation>この値では北極星の位置を計算できません。</translation>
    </message>
    <message>
        <source>face left %1, face right %2 on %3: unequal</source>
        <translation>%3の正 %1・反 %2（正反の数が違います）</translation>
    </message>
    <message>
        <source>Polaris needs the precise ephemeris: No. %1</source>
        <translation>北極星は精密暦でのみ計算: No. %1</translation>
    </message>
    <message>
        <source>Polaris</source>
        <translation>北極星</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>太陽</translation>
    </message>
    <message>
        <source>sun %1, Polaris %2</source>
        <translation>太陽 %1、北極星 %2</translation>
    </message>
    <message>
        <source>Polaris with the sun above −6° (twilight or day), hard to see: No. %1</source>
        <translation>太陽が −6° より高い（薄明・昼間）北極星の観測: No. %1（見えにくい時刻です）</translation>
    </message>
</context>
<context>
    <name>CalculationBook</name>
    <message>
        <source>N %1</source>
        <translation>北緯 %1</translation>
    </message>
    <message>
        <source>S %1</source>
        <translation>南緯 %1</translation>
    </message>
    <message>
        <source>E %1</source>
        <translation>東経 %1</translation>
    </message>
    <message>
        <source>W %1</source>
        <translation>西経 %1</translation>
    </message>
    <message>
        <source>Calculation book of true north determination</source>
        <translation>真北測定計算簿</translation>
    </message>
    <message>
        <source>zone %1 (JGD2011)</source>
        <translation>第%1系（JGD2011）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>観測地</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>緯度</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>経度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>標高</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Plane zone</source>
        <translation>平面直角座標系</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>観測日</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>観測者</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>器械</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>気象</translation>
    </message>
    <message>
        <source>%1 °C, %2 hPa</source>
        <translation>気温 %1 °C、気圧 %2 hPa</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>UTC%1 h, correction %2 s, DUT1 %3 s</source>
        <translation>UTC%1 時間、補正 %2 秒、DUT1 %3 秒</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容範囲</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Clock time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>正反</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>視準</translation>
    </message>
    <message>
        <source>Sun azimuth</source>
        <translation>太陽方位角</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Limb</source>
        <translation>周縁補正</translation>
    </message>
    <message>
        <source>True bearing</source>
        <translation>真方位角</translation>
    </message>
    <message>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>excl.</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>No. %1: %2</source>
        <translation>%1番: %2</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>理由なし</translation>
    </message>
    <message>
        <source>Excluded: %1</source>
        <translation>除外: %1</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Pointings accepted</source>
        <translation>採用観測数</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 中 %1</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>True north direction</source>
        <translation>真北方向角</translation>
    </message>
    <message>
        <source>Grid bearing</source>
        <translation>方向角</translation>
    </message>
    <message>
        <source>Magnetic declination</source>
        <translation>磁気偏角</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>西偏 %1</translation>
    </message>
    <message>
        <source>%1 E</source>
        <translation>東偏 %1</translation>
    </message>
    <message>
        <source>Magnetic bearing</source>
        <translation>磁方位角</translation>
    </message>
    <message>
        <source>precise (ERFA, IAU 2006/2000B)</source>
        <translation>精密暦（ERFA、IAU 2006/2000B）</translation>
    </message>
    <message>
        <source>built-in series</source>
        <translation>内蔵の級数</translation>
    </message>
    <message>
        <source>Ephemeris: %1; declination: %2</source>
        <translation>暦: %1、磁気偏角: %2</translation>
    </message>
    <message>
        <source> (predicted)</source>
        <translation>（予測値）</translation>
    </message>
    <message>
        <source> (outside the model&apos;s years)</source>
        <translation>（モデルの年代外）</translation>
    </message>
    <message>
        <source>; grid: plane rectangular zone %1</source>
        <translation>、座標: 平面直角座標系 第%1系</translation>
    </message>
    <message>
        <source>The calculation book could not be drawn.</source>
        <translation>計算簿を描けませんでした。</translation>
    </message>
    <message>
        <source>the built-in estimate for Japan</source>
        <translation>内蔵の日本向け推定式</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>観測値</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>予測値</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>表の期間外</translation>
    </message>
    <message>
        <source>DUT1 %1 s (given)</source>
        <translation>DUT1 %1 秒（入力値）</translation>
    </message>
    <message>
        <source>DUT1 %1 s</source>
        <translation>DUT1 %1 秒</translation>
    </message>
    <message>
        <source>Earth orientation</source>
        <translation>地球回転</translation>
    </message>
    <message>
        <source>%1 (%2): %3, pole x %4″ y %5″</source>
        <translation>%1（%2）：%3、極運動 x %4″ y %5″</translation>
    </message>
    <message>
        <source>UTC%1 h, correction %2 s, DUT1 from the table</source>
        <translation>UTC%1 時間、補正 %2 秒、DUT1 は表から</translation>
    </message>
    <message>
        <source>Calculation book of true north determination (continued)</source>
        <translation>真北測定計算簿（続き）</translation>
    </message>
    <message>
        <source>page %1 / %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>printed %1</source>
        <translation>印刷 %1</translation>
    </message>
    <message>
        <source>X %1 m, Y %2 m</source>
        <translation>X = %1 m、Y = %2 m</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Target point</source>
        <translation>目標点</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>読定</translation>
    </message>
    <message>
        <source>Calculated by</source>
        <translation>計算者</translation>
    </message>
    <message>
        <source>Checked by</source>
        <translation>点検者</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>署名・印</translation>
    </message>
    <message>
        <source>ddd.mmss</source>
        <translation>度.分秒</translation>
    </message>
    <message>
        <source>d m s / deg</source>
        <translation>度 分 秒</translation>
    </message>
    <message>
        <source>True time</source>
        <translation>真時刻</translation>
    </message>
    <message>
        <source>Target reading
(%1)</source>
        <translation>目標点読定
（%1）</translation>
    </message>
    <message>
        <source>Sun reading
(%1)</source>
        <translation>太陽読定
（%1）</translation>
    </message>
    <message>
        <source>Semi-
diameter</source>
        <translation>視半径</translation>
    </message>
    <message>
        <source>Sun to
target</source>
        <translation>太陽→
目標点</translation>
    </message>
    <message>
        <source>From mean</source>
        <translation>平均との差</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>傾斜</translation>
    </message>
    <message>
        <source>Tilt
corr.</source>
        <translation>傾斜
補正</translation>
    </message>
    <message>
        <source>draft</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>読めない</translation>
    </message>
    <message>
        <source>Readings and times as typed. ✕: further than ±%1 from the median of the accepted pointings. From mean: the deviation from their mean.</source>
        <translation>時刻・読定は入力のとおり。✕: 採用した観測の中央値から ±%1 を超える観測。平均との差: 採用した観測の平均からの差。</translation>
    </message>
    <message numerus="yes">
        <source> (%n draft(s) not computed)</source>
        <translation>
            <numerusform>（下書き %n 行は計算しません）</numerusform>
        </translation>
    </message>
    <message>
        <source>True bearing of the target</source>
        <translation>目標点の真方位角</translation>
    </message>
    <message>
        <source>Mean (not accepted)</source>
        <translation>平均（採用しない）</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中央値</translation>
    </message>
    <message>
        <source>Spread of all pointings</source>
        <translation>較差（全観測）</translation>
    </message>
    <message>
        <source>Pair spread</source>
        <translation>対回較差</translation>
    </message>
    <message numerus="yes">
        <source>none (%n face pair(s))</source>
        <translation>
            <numerusform>なし（対回 %n）</numerusform>
        </translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>対回</translation>
    </message>
    <message>
        <source>Pair mean</source>
        <translation>対回の平均</translation>
    </message>
    <message>
        <source>Face pairs</source>
        <translation>対回</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1・%2</translation>
    </message>
    <message>
        <source>%1, the night into %2</source>
        <translation>%1（%2 にかけての夜）</translation>
    </message>
    <message>
        <source>Polaris reading
(%1)</source>
        <translation>北極星読定
（%1）</translation>
    </message>
    <message>
        <source>Sun or star reading
(%1)</source>
        <translation>太陽・北極星読定
（%1）</translation>
    </message>
    <message>
        <source>Polaris azimuth</source>
        <translation>北極星方位角</translation>
    </message>
    <message>
        <source>Sun or star
azimuth</source>
        <translation>太陽・北極星
方位角</translation>
    </message>
    <message>
        <source>Polaris to
target</source>
        <translation>北極星→
目標点</translation>
    </message>
    <message>
        <source>Sun or star
to target</source>
        <translation>太陽・北極星
→目標点</translation>
    </message>
    <message>
        <source> The book is dated by the evening; a time before noon is of the next day, and each true time carries its month and day.</source>
        <translation>観測日は夜の始まった日の日付で、正午より前の時刻は翌日の時刻です。真時刻には月日を添えています。</translation>
    </message>
    <message>
        <source>Body sighted</source>
        <translation>視準した天体</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注記</translation>
    </message>
    <message>
        <source>; Polaris: HIP 11767, Hipparcos new reduction (van Leeuwen 2007)</source>
        <translation>、北極星: HIP 11767（ヒッパルコス星表 新整約、van Leeuwen 2007）</translation>
    </message>
    <message>
        <source>needs precise</source>
        <translation>要精密暦</translation>
    </message>
</context>
<context>
    <name>PlanView</name>
    <message>
        <source>The sun does not rise on this day at this station.</source>
        <translation>この日、この観測点では太陽が昇りません。</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation>日の出 %1、日の入り %2</translation>
    </message>
    <message>
        <source>Recommended (h ≥ 10°, σ_pair ≤ %1): %2</source>
        <translation>推奨時間帯（高度 10° 以上、σ_pair %1 以下）: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Best σ_pair %1 at %2</source>
        <translation>最小の σ_pair %1（%2）</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>現在 %1</translation>
    </message>
    <message>
        <source>altitude (left)</source>
        <translation>高度（左目盛）</translation>
    </message>
    <message>
        <source>σ_pair (right)</source>
        <translation>σ_pair（右目盛）</translation>
    </message>
    <message>
        <source>recommended</source>
        <translation>推奨</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>方位角</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>dA/dt (″/s)</source>
        <translation>dA/dt ″/s</translation>
    </message>
    <message>
        <source>σ_pair</source>
        <translation>σ_pair</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推奨</translation>
    </message>
    <message>
        <source>H face left</source>
        <translation>水平 正</translation>
    </message>
    <message>
        <source>H face right</source>
        <translation>水平 反</translation>
    </message>
    <message>
        <source>V face left</source>
        <translation>鉛直 正</translation>
    </message>
    <message>
        <source>V face right</source>
        <translation>鉛直 反</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>○</translation>
    </message>
    <message>
        <source>Observation plan</source>
        <translation>観測計画</translation>
    </message>
    <message>
        <source>%1  %2  latitude %3  longitude %4  height %5 m  UTC%6 h</source>
        <translation>%1&#x3000;%2&#x3000;緯度 %3&#x3000;経度 %4&#x3000;標高 %5 m&#x3000;UTC%6 時間</translation>
    </message>
    <message>
        <source>(no site name)</source>
        <translation>（観測地名なし）</translation>
    </message>
    <message>
        <source>One face pair from: timing %1 s, pointing %2 on the sun and %3 on the target point, level %4, position %5; the sun as seen, standard refraction</source>
        <translation>1対回の誤差の見積もり: 時刻 %1 秒、視準 太陽 %2・目標点 %3、整準 %4、観測点の位置 %5（標準大気差による見かけの太陽）</translation>
    </message>
    <message>
        <source>Circle readings from the reduced pointings (to the minute)</source>
        <translation>目盛の予測は観測結果から（分単位）</translation>
    </message>
    <message>
        <source>Circle readings from the approximate bearing of the target point (to the minute)</source>
        <translation>目盛の予測は目標点の概略方位角から（分単位）</translation>
    </message>
    <message>
        <source>azimira-fieldbook %1, printed %2</source>
        <translation>azimira-fieldbook %1、作成 %2</translation>
    </message>
    <message>
        <source>; every %1th row shown</source>
        <translation>（%1 行ごとに表示）</translation>
    </message>
    <message>
        <source>The observation plan could not be drawn.</source>
        <translation>観測計画を描けませんでした。</translation>
    </message>
    <message>
        <source>The sky does not grow dark this night at this station.</source>
        <translation>この観測点では、この夜は空が暗くなりません。</translation>
    </message>
    <message>
        <source>Polaris: dusk %1, dawn %2 (the sun at −6°)</source>
        <translation>北極星: 薄明の終わり %1、薄明の始まり %2（太陽が −6° のとき）</translation>
    </message>
    <message>
        <source>Observation plan (Polaris)</source>
        <translation>観測計画（北極星）</translation>
    </message>
    <message>
        <source>One face pair from: timing %1 s, pointing %2 on Polaris and %3 on the target point, level %4, position %5; the star as seen, standard refraction; times after midnight are of the next day</source>
        <translation>1対回の誤差の見積もり: 時刻 %1 秒、視準 北極星 %2・目標点 %3、整準 %4、観測点の位置 %5（標準大気差による見かけの星。午前0時を過ぎた時刻は翌日）</translation>
    </message>
</context>
<context>
    <name>azimira::fieldbook::BookModel</name>
    <message>
        <source>Edit station</source>
        <translation>観測点の変更</translation>
    </message>
    <message>
        <source>Remove pointing</source>
        <translation>観測の削除</translation>
    </message>
    <message>
        <source>Add pointing</source>
        <translation>観測の追加</translation>
    </message>
    <message>
        <source>Move pointing</source>
        <translation>観測の移動</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>正</translation>
    </message>
    <message>
        <source>FR</source>
        <translation>反</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Left limb</source>
        <translation>左縁</translation>
    </message>
    <message>
        <source>Right limb</source>
        <translation>右縁</translation>
    </message>
    <message>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Clock time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>正反</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>視準</translation>
    </message>
    <message>
        <source>Excluded (reason)</source>
        <translation>除外（理由）</translation>
    </message>
    <message>
        <source>True time</source>
        <translation>真時刻</translation>
    </message>
    <message>
        <source>Sun azimuth</source>
        <translation>太陽方位角</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Limb corr.</source>
        <translation>周縁補正</translation>
    </message>
    <message>
        <source>True bearing</source>
        <translation>真方位角</translation>
    </message>
    <message>
        <source>From mean</source>
        <translation>平均との差</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>対</translation>
    </message>
    <message>
        <source>Edit pointing %1</source>
        <translation>観測 %1 の変更</translation>
    </message>
    <message>
        <source>Exclude pointing %1</source>
        <translation>観測 %1 の除外</translation>
    </message>
    <message>
        <source>Accept pointing %1</source>
        <translation>観測 %1 の採用</translation>
    </message>
    <message>
        <source>Proposed: the other face&apos;s reading + 180°. Type the reading, or Enter to take this one.</source>
        <translation>提案値: 反対の面の読定 + 180°。読定を入力するか、Enter でこの値を使います。</translation>
    </message>
    <message>
        <source>Typed: %1</source>
        <translation>入力: %1</translation>
    </message>
    <message>
        <source>%1 from the median: outside the tolerance of %2″</source>
        <translation>中央値から %1: 許容範囲 %2″ の外です</translation>
    </message>
    <message>
        <source>Readings as %1; the convention is a station setting.</source>
        <translation>読定は %1 として読みます（観測点の設定）。</translation>
    </message>
    <message>
        <source>ddd.mmss</source>
        <translation>度.分秒</translation>
    </message>
    <message>
        <source>d m s / deg</source>
        <translation>度 分 秒</translation>
    </message>
    <message>
        <source>Target reading
(%1)</source>
        <translation>目標点読定
（%1）</translation>
    </message>
    <message>
        <source>Sun reading
(%1)</source>
        <translation>太陽読定
（%1）</translation>
    </message>
    <message>
        <source>Tilt (″)</source>
        <translation>傾斜（″）</translation>
    </message>
    <message>
        <source>Tilt corr.</source>
        <translation>傾斜補正</translation>
    </message>
    <message>
        <source>Sun→target angle</source>
        <translation>太陽→目標点</translation>
    </message>
    <message>
        <source>Change the reading convention</source>
        <translation>読定の書き方の変更</translation>
    </message>
    <message numerus="yes">
        <source>Exclude %n marked pointing(s)</source>
        <translation>
            <numerusform>✕ の観測 %n 個を除外</numerusform>
        </translation>
    </message>
    <message>
        <source>Polaris</source>
        <translation>北極星</translation>
    </message>
    <message>
        <source>The sun stood at %1, above −6°: Polaris was hard to see. Computed all the same.</source>
        <translation>太陽の高度が %1 で −6° より高く、北極星は見えにくい時刻です。計算はしています。</translation>
    </message>
    <message>
        <source>Polaris reading
(%1)</source>
        <translation>北極星読定
（%1）</translation>
    </message>
    <message>
        <source>Sun or star reading
(%1)</source>
        <translation>太陽・北極星読定
（%1）</translation>
    </message>
    <message>
        <source>Polaris azimuth</source>
        <translation>北極星方位角</translation>
    </message>
    <message>
        <source>Polaris→target angle</source>
        <translation>北極星→目標点</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>方位角</translation>
    </message>
    <message>
        <source>Body→target angle</source>
        <translation>天体→目標点</translation>
    </message>
</context>
<context>
    <name>azimira::fieldbook::EarthOrientationRefusal</name>
    <message>
        <source>not a day of an IERS Earth orientation table (a date in columns 1 to 6 and its MJD in columns 8 to 15)</source>
        <translation>IERS の地球回転パラメータの表の行ではありません（1〜6 桁目に日付、8〜15 桁目にその MJD が必要です）</translation>
    </message>
    <message>
        <source>the MJD in columns 8 to 15 is not the day of the date</source>
        <translation>8〜15 桁目の MJD が日付と合いません</translation>
    </message>
    <message>
        <source>the day does not follow the day before it</source>
        <translation>前の行の翌日になっていません</translation>
    </message>
    <message>
        <source>the flag in column 17 or 58 is not I or P</source>
        <translation>17 桁目または 58 桁目のフラグが I でも P でもありません</translation>
    </message>
    <message>
        <source>the polar motion or UT1 - UTC is not a number in its columns</source>
        <translation>極運動または UT1 − UTC がその桁で数値として読めません</translation>
    </message>
    <message>
        <source>the polar motion is beyond 1 arcsecond or UT1 - UTC beyond 1 second</source>
        <translation>極運動が 1″ を、または UT1 − UTC が 1 秒を超えています</translation>
    </message>
    <message>
        <source>an observed day (I) after a predicted one (P)</source>
        <translation>予測値（P）の行の後に観測値（I）の行があります</translation>
    </message>
    <message>
        <source>a day with values after a day without</source>
        <translation>値のない行の後に値のある行があります</translation>
    </message>
    <message>
        <source>the line ends within its values</source>
        <translation>値の途中で行が終わっています</translation>
    </message>
    <message>
        <source>holds no day of an IERS Earth orientation table with values</source>
        <translation>値のある IERS の地球回転パラメータの行がありません</translation>
    </message>
    <message>
        <source>is larger than any IERS Earth orientation table</source>
        <translation>IERS の地球回転パラメータの表としては大きすぎます</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み込めません</translation>
    </message>
</context>
<context>
    <name>azimira::fieldbook::FieldBookWindow</name>
    <message>
        <source>The field book %1 has changes that are not saved. Save them?</source>
        <translation>観測簿 %1 には保存していない変更があります。保存しますか？</translation>
    </message>
    <message>
        <source>Open field book</source>
        <translation>観測簿を開く</translation>
    </message>
    <message>
        <source>Exclude pointing</source>
        <translation>観測の除外</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>理由:</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>観測点</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>CSV 書き出し(&amp;C)...</translation>
    </message>
    <message>
        <source>fieldbook</source>
        <translation>観測簿</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Export calculation book as &amp;PDF...</source>
        <translation>計算簿を PDF に書き出し(&amp;P)...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Print calculation book...</source>
        <translation>計算簿を印刷(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Add pointing</source>
        <translation>観測を追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove pointing</source>
        <translation>観測を削除(&amp;D)</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>上へ移動(&amp;K)</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>下へ移動(&amp;J)</translation>
    </message>
    <message>
        <source>&amp;Exclude or accept...</source>
        <translation>除外／採用(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About azimira-fieldbook</source>
        <translation>azimira-fieldbook について(&amp;A)</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>観測地</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>緯度</translation>
    </message>
    <message>
        <source>d m s or decimal degrees, north positive</source>
        <translation>度 分 秒 または 10 進の度、北が正</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>経度</translation>
    </message>
    <message>
        <source>d m s or decimal degrees, east positive</source>
        <translation>度 分 秒 または 10 進の度、東が正</translation>
    </message>
    <message>
        <source>Height (m)</source>
        <translation>標高 (m)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>zone %1</source>
        <translation>第%1系</translation>
    </message>
    <message>
        <source>Plane zone</source>
        <translation>平面直角座標系</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>観測者</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>器械</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>気温 (°C)</translation>
    </message>
    <message>
        <source>Pressure (hPa)</source>
        <translation>気圧 (hPa)</translation>
    </message>
    <message>
        <source>Clock correction (s)</source>
        <translation>時計補正 (秒)</translation>
    </message>
    <message>
        <source>True time = clock time + correction</source>
        <translation>真時刻 = 時計の時刻 + 補正</translation>
    </message>
    <message>
        <source>DUT1 (s)</source>
        <translation>DUT1 (秒)</translation>
    </message>
    <message>
        <source>UTC offset (h)</source>
        <translation>UTC との時差 (時間)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>観測日</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>精密暦</translation>
    </message>
    <message>
        <source>Precise (not in this build)</source>
        <translation>精密暦（この版にはありません）</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>内蔵</translation>
    </message>
    <message>
        <source>Ephemeris</source>
        <translation>暦</translation>
    </message>
    <message>
        <source>Tolerance (″)</source>
        <translation>許容範囲 (″)</translation>
    </message>
    <message>
        <source>Pointings accepted: %1 of %2</source>
        <translation>採用観測数: %2 中 %1</translation>
    </message>
    <message>
        <source>Standard deviation: %1″</source>
        <translation>標準偏差: %1″</translation>
    </message>
    <message>
        <source>True north direction: %1</source>
        <translation>真北方向角: %1</translation>
    </message>
    <message>
        <source>Grid bearing: %1</source>
        <translation>方向角: %1</translation>
    </message>
    <message>
        <source>Magnetic declination (%1): %2</source>
        <translation>磁気偏角（%1）: %2</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>西偏 %1</translation>
    </message>
    <message>
        <source>%1 E</source>
        <translation>東偏 %1</translation>
    </message>
    <message>
        <source>Magnetic bearing: %1</source>
        <translation>磁方位角: %1</translation>
    </message>
    <message>
        <source>The precise ephemeris is not in this build; the built-in one was used.</source>
        <translation>この版には精密暦がないため、内蔵の暦で計算しました。</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 を開きました</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>%1 を書き出しました</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>プリンターを開始できませんでした。</translation>
    </message>
    <message>
        <source>The help page help/help.htm was not found.</source>
        <translation>ヘルプページ help/help.htm が見つかりません。</translation>
    </message>
    <message>
        <source>Field books (*.azfb.json)</source>
        <translation>観測簿 (*.azfb.json)</translation>
    </message>
    <message>
        <source>built-in estimate for Japan</source>
        <translation>内蔵の日本向け推定式</translation>
    </message>
    <message>
        <source>Earth orientation table</source>
        <translation>地球回転パラメータの表</translation>
    </message>
    <message>
        <source>IERS tables (finals2000A.all finals.all finals2000A.data);;All files (*)</source>
        <translation>IERS の表 (finals2000A.all finals.all finals2000A.data);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Earth &amp;orientation table...</source>
        <translation>地球回転パラメータの表(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Default Earth orientation table</source>
        <translation>既定の地球回転パラメータの表(&amp;D)</translation>
    </message>
    <message>
        <source>UT1 − UTC; empty: from the Earth orientation table</source>
        <translation>UT1 − UTC。空欄のときは地球回転パラメータの表から</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>観測値</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>予測値</translation>
    </message>
    <message>
        <source>outside the table</source>
        <translation>表の期間外</translation>
    </message>
    <message>
        <source>Earth orientation: %1, %2</source>
        <translation>地球回転：%1、%2</translation>
    </message>
    <message>
        <source>DUT1 %1 s (given), pole x %2″ y %3″</source>
        <translation>DUT1 %1 秒（入力値）、極運動 x %2″ y %3″</translation>
    </message>
    <message>
        <source>DUT1 %1 s, pole x %2″ y %3″</source>
        <translation>DUT1 %1 秒、極運動 x %2″ y %3″</translation>
    </message>
    <message numerus="yes">
        <source>%n pointing(s) past the table&apos;s observed days: UT1 and the pole predicted</source>
        <translation>
            <numerusform>表の観測値の期間より後の観測が %n 個（UT1 と極運動は予測値）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pointing(s) outside the Earth orientation table: DUT1 0, no polar motion</source>
        <translation>
            <numerusform>地球回転パラメータの表の期間外の観測が %n 個（DUT1 0、極運動なし）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pointing(s) in a dubious year: ERFA&apos;s leap seconds are not sure of UTC then</source>
        <translation>
            <numerusform>ERFA のうるう秒の表が確かでない年（dubious year）の観測が %n 個（UTC が確かではありません）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from the table</source>
        <translation>表から %1</translation>
    </message>
    <message>
        <source>from the table</source>
        <translation>表から</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>読み込めません（%1）</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1、%2 行目：%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The Earth orientation table is refused, and the one in use stays:
%1</source>
        <translation>この地球回転パラメータの表は読み込めません。これまでの表を使い続けます：
%1</translation>
    </message>
    <message>
        <source>Earth orientation: %1 %2</source>
        <translation>地球回転：%1 %2</translation>
    </message>
    <message>
        <source>Export observation p&amp;lan as PDF...</source>
        <translation>観測計画を PDF に書き出し(&amp;L)...</translation>
    </message>
    <message>
        <source>Print observation plan...</source>
        <translation>観測計画を印刷...</translation>
    </message>
    <message>
        <source>Observation &amp;plan</source>
        <translation>観測計画(&amp;P)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1・%2</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Pair mean</source>
        <translation>対回の平均</translation>
    </message>
    <message>
        <source>From mean</source>
        <translation>平均との差</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 か %2</translation>
    </message>
    <message>
        <source>Pointing %1, %2: &quot;%3&quot; cannot be read; type %4.</source>
        <translation>観測 %1、%2:「%3」は読めません。%4 を入力してください。</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>印刷プレビュー(&amp;V)...</translation>
    </message>
    <message>
        <source>Exclude the &amp;marked pointings</source>
        <translation>外れた観測を除外(&amp;M)</translation>
    </message>
    <message>
        <source>Work name</source>
        <translation>作業名</translation>
    </message>
    <message>
        <source>Above mean sea level, as surveyors give it</source>
        <translation>平均海面からの高さ（標高）</translation>
    </message>
    <message>
        <source>Calculated by</source>
        <translation>計算者</translation>
    </message>
    <message>
        <source>Checked by</source>
        <translation>点検者</translation>
    </message>
    <message>
        <source>Target point</source>
        <translation>目標点</translation>
    </message>
    <message>
        <source>How a reading typed as one number is read: as ddd.mmss, 208.2140 is 208°21′40″; as decimal degrees it is 208.214°. Readings typed in parts (208 21 40) read the same in both.</source>
        <translation>1つの数で入力した読定の読み方: 度.分秒では 208.2140 は 208°21′40″、10進の度では 208.214° です。分けて入力した読定（208 21 40）はどちらでも同じです。</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>読定の書き方</translation>
    </message>
    <message>
        <source>Year, month, day: 2026-03-10, 2026/3/10 or 20260310</source>
        <translation>年・月・日の順に: 2026-03-10、2026/3/10、20260310</translation>
    </message>
    <message>
        <source>Each pointing from the median, and the spread of the face pairs</source>
        <translation>各観測の中央値からの差と、対回較差の許容範囲</translation>
    </message>
    <message>
        <source>Face pairs</source>
        <translation>対回</translation>
    </message>
    <message>
        <source>Tolerance: &quot;%1&quot; is not 0 to 3600″.</source>
        <translation>許容範囲:「%1」は 0〜3600″ の値ではありません。</translation>
    </message>
    <message>
        <source>Date: &quot;%1&quot; is not a date; type year, month and day (2026-03-10).</source>
        <translation>観測日:「%1」は日付として読めません。年・月・日の順に入力してください（2026-03-10）。</translation>
    </message>
    <message numerus="yes">
        <source> (%n draft(s) not computed)</source>
        <translation>
            <numerusform>（下書き %n 行は計算しません）</numerusform>
        </translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>判定: %1</translation>
    </message>
    <message>
        <source>True bearing of the target: %1</source>
        <translation>目標点の真方位角: %1</translation>
    </message>
    <message>
        <source>Mean, not accepted: %1</source>
        <translation>平均（採用しない）: %1</translation>
    </message>
    <message>
        <source>Median: %1</source>
        <translation>中央値: %1</translation>
    </message>
    <message>
        <source>Spread of all pointings: %1″</source>
        <translation>較差（全観測）: %1″</translation>
    </message>
    <message>
        <source>Pair spread: %1″</source>
        <translation>対回較差: %1″</translation>
    </message>
    <message>
        <source>X %1 m, Y %2 m</source>
        <translation>X = %1 m、Y = %2 m</translation>
    </message>
    <message>
        <source>Grid north: %1</source>
        <translation>座標北: %1</translation>
    </message>
    <message>
        <source>outside the tolerance</source>
        <translation>許容範囲外</translation>
    </message>
    <message numerus="yes">
        <source>%n marked pointing(s) excluded; Undo takes them back.</source>
        <translation>
            <numerusform>✕ の観測 %n 個を除外しました。「元に戻す」で戻せます。</numerusform>
        </translation>
    </message>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation>復元用のコピーを書けません: %1</translation>
    </message>
    <message numerus="yes">
        <source>The field book %1 was not saved when the program last ended (copy of %2, %n pointing(s)). Restore it, or discard it?</source>
        <translation>
            <numerusform>観測簿 %1 は、前回プログラムが終わったとき保存されていませんでした（%2 のコピー、観測 %n 個）。復元しますか、破棄しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored the unsaved field book; save it to keep it.</source>
        <translation>保存されていなかった観測簿を復元しました。残すには保存してください。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>%1, %2, %3 or %4</source>
        <translation>%1、%2、%3 か %4</translation>
    </message>
    <message>
        <source>azimira-fieldbook %1
The field book: observations of the sun or Polaris reduced to the true bearing of a target point.</source>
        <translation>azimira-fieldbook %1
観測簿: 太陽または北極星の観測から目標点の真方位角を求めます。</translation>
    </message>
    <message>
        <source>Body sighted: %1</source>
        <translation>視準した天体: %1</translation>
    </message>
</context>
<context>
    <name>azimira::fieldbook::PlanView</name>
    <message>
        <source>Observation plan - azimira-fieldbook</source>
        <translation>観測計画 - azimira-fieldbook</translation>
    </message>
    <message>
        <source>d m s or decimal degrees, clockwise from true north; used until the book holds a reduced pointing</source>
        <translation>度 分 秒 または 10 進の度、真北から時計回り。観測簿に計算済みの観測ができるまで使います</translation>
    </message>
    <message>
        <source>Approximate bearing of the target point</source>
        <translation>目標点の概略方位角</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a bearing.</source>
        <translation>「%1」は方位角として読めません。</translation>
    </message>
    <message>
        <source>Type an approximate bearing of the target point, or reduce a pointing, for the circle readings.</source>
        <translation>目標点の概略方位角を入力するか、観測を1つ計算すると、目盛の予測を表示します。</translation>
    </message>
    <message>
        <source>Sun (the day)</source>
        <translation>太陽（観測日の昼）</translation>
    </message>
    <message>
        <source>Polaris (the night from the date&apos;s evening)</source>
        <translation>北極星（観測日の夕方からの夜）</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>天体</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A field book (.azfb.json).</source>
        <translation>観測簿 (.azfb.json)。</translation>
    </message>
    <message>
        <source>an export needs exactly one field book</source>
        <translation>書き出しには観測簿を 1 つ指定してください</translation>
    </message>
    <message>
        <source>give at most one field book</source>
        <translation>観測簿は 1 つまで指定してください</translation>
    </message>
    <message>
        <source>%1 is the field book itself; write the export to another file</source>
        <translation>%1 は観測簿そのものです。書き出しは別のファイルにしてください</translation>
    </message>
    <message>
        <source>Write the calculation book of FILE as a PDF (&quot;-&quot;: to standard output).</source>
        <translation>FILE の計算簿を PDF に書き出します（&quot;-&quot; なら標準出力へ）。</translation>
    </message>
    <message>
        <source>Write the pointings and results of FILE as CSV (&quot;-&quot;: to standard output).</source>
        <translation>FILE の観測と結果を CSV に書き出します（&quot;-&quot; なら標準出力へ）。</translation>
    </message>
    <message>
        <source>only one export can go to standard output (&quot;-&quot;)</source>
        <translation>標準出力（&quot;-&quot;）に書き出せるのは一つだけです</translation>
    </message>
    <message>
        <source>warning: %1 (the file is not used)</source>
        <translation>警告：%1（このファイルは使いません）</translation>
    </message>
    <message>
        <source>Earth orientation table not used: %1</source>
        <translation>使わなかった地球回転パラメータの表：%1</translation>
    </message>
    <message>
        <source>Write the observation plan of FILE&apos;s station and date as a one-page PDF (&quot;-&quot;: to standard output).</source>
        <translation>FILE の観測点と観測日の観測計画を 1 ページの PDF に書き出します（&quot;-&quot; なら標準出力へ）。</translation>
    </message>
    <message>
        <source>The field book: sun observations reduced to the true bearing of a target point.</source>
        <translation>観測簿: 太陽観測から目標点の真方位角を求めます。</translation>
    </message>
</context>
</TS>
