<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>CommandLine</name>
    <message>
        <source>za %1 chybí hodnota</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--lang: zadejte cs nebo en, ne „%1“</source>
        <translation>--lang: give cs or en, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>neznámá volba „%1“</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>za %1 chybí další hodnoty</source>
        <translation>%1 needs more values</translation>
    </message>
    <message>
        <source>%1: zadejte jméno souboru, ne prázdný text</source>
        <translation>%1 needs a file name, not an empty text</translation>
    </message>
    <message>
        <source>%1 a %2 nemohou oba psát na standardní výstup</source>
        <translation>%1 and %2 cannot both write to standard output</translation>
    </message>
    <message>
        <source>%1 na standardní výstup a %2 do „%3“ píší do téhož souboru: jeden by přepsal druhý</source>
        <translation>%1 standard output and %2 &apos;%3&apos; are the same file: one would overwrite the other</translation>
    </message>
    <message>
        <source>%1 do „%2“ a %3 na standardní výstup píší do téhož souboru: jeden by přepsal druhý</source>
        <translation>%1 &apos;%2&apos; and %3 standard output are the same file: one would overwrite the other</translation>
    </message>
    <message>
        <source>%1 do „%2“ a %3 do „%4“ píší do téhož souboru: jeden by přepsal druhý</source>
        <translation>%1 &apos;%2&apos; and %3 &apos;%4&apos; are the same file: one would overwrite the other</translation>
    </message>
    <message>
        <source>%1 (viz interpolace --help)</source>
        <translation>%1 (see interpolace --help)</translation>
    </message>
    <message>
        <source>na standardní výstup nelze psát: %1</source>
        <translation>cannot write to standard output: %1</translation>
    </message>
    <message>
        <source>soubor „%1“ nelze zapsat: %2</source>
        <translation>cannot write &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1: číslo „%2“ je mimo rozsah</source>
        <translation>%1: number out of range: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: „%2“ není číslo</source>
        <translation>%1: not a number: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--preset: neznámý příklad „%1“</source>
        <translation>--preset: unknown example &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--export: zadejte jméno končící na .png, .bmp nebo .jpg, ne „%1“</source>
        <translation>--export: give a name ending in .png, .bmp or .jpg, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--nodes: uzel se zapisuje „x,y“, ne „%1“</source>
        <translation>--nodes: a node is &apos;x,y&apos;, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--nodes: zadejte %1 až %2 uzlů, ne %3</source>
        <translation>--nodes: give %1 to %2 nodes, not %3</translation>
    </message>
    <message>
        <source>%1: neznámá položka „%2“</source>
        <translation>%1: unknown item &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 patří k laboratoři uzlů: přidejte --lab</source>
        <translation>%1 belongs to the node lab: give --lab too</translation>
    </message>
    <message>
        <source>zadejte --export SOUBOR.png nebo --csv SOUBOR</source>
        <translation>give --export FILE.png or --csv FILE</translation>
    </message>
    <message>
        <source>soubor „%1“ nelze zapsat: chybí kodér %2</source>
        <translation>cannot write &apos;%1&apos;: no %2 encoder</translation>
    </message>
    <message>
        <source>%1: zadejte celé číslo od %2 do %3, ne „%4“</source>
        <translation>%1: give a whole number from %2 to %3, not &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1: neznámá rodina „%2“</source>
        <translation>%1: unknown family &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--methods: neznámá metoda „%1“</source>
        <translation>--methods: unknown method &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--slopes: zadejte obě krajní derivace jako „A,B“, ne „%1“</source>
        <translation>--slopes: give the two end slopes as &apos;A,B&apos;, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--compare: zadejte rodinu generovaných uzlů</source>
        <translation>--compare: give a family of generated nodes</translation>
    </message>
    <message>
        <source>--families: vlastní uzly (custom) nemají počet, který by se měnil</source>
        <translation>--families: custom nodes have no count to vary</translation>
    </message>
    <message>
        <source>--format: zadejte png, svg nebo pdf, ne „%1“</source>
        <translation>--format: give png, svg or pdf, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--scale: zadejte číslo od 0,5 do 4, ne „%1“</source>
        <translation>--scale: give a number from 0.5 to 4, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--legend: zadejte auto, right, below, top-left, top-right, bottom-left, bottom-right nebo none, ne „%1“</source>
        <translation>--legend: give auto, right, below, top-left, top-right, bottom-left, bottom-right or none, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: zadejte soubor s příponou .tex, .md nebo .json, ne „%2“</source>
        <translation>%1: give a file ending in .tex, .md or .json, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--newton-order: zadejte given nebo sorted, ne „%1“</source>
        <translation>--newton-order: give given or sorted, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 není volba laboratoře uzlů</source>
        <translation>%1 is not an option of the node lab</translation>
    </message>
    <message>
        <source>--formula: prázdný vzorec znamená data bez f; zadejte je volbou --nodes &quot;x,y;...&quot;</source>
        <translation>--formula: an empty formula is data without f; give the data with --nodes &quot;x,y;...&quot;</translation>
    </message>
    <message>
        <source>--compare: srovnávaná rodina leží na grafu f; zadejte --formula</source>
        <translation>--compare: the family compared with lies on the graph of f; give --formula</translation>
    </message>
    <message>
        <source>--slopes se nepoužije: v --methods chybí clamped</source>
        <translation>--slopes is left out: --methods has no clamped</translation>
    </message>
    <message>
        <source>--film prochází počty uzlů n jedné rodiny; vlastní uzly žádné n k procházení nemají</source>
        <translation>--film runs n over a family of nodes; custom nodes have no n to run</translation>
    </message>
    <message>
        <source>--nodes zadává vlastní uzly; vynechte --family, nebo zadejte --family custom</source>
        <translation>--nodes gives custom nodes; leave out --family or give --family custom</translation>
    </message>
    <message>
        <source>--family custom potřebuje --nodes &quot;x,y;x,y;...&quot;</source>
        <translation>--family custom needs --nodes &quot;x,y;x,y;...&quot;</translation>
    </message>
    <message>
        <source>--count se nepoužije: počet uzlů dává --nodes (%1)</source>
        <translation>--count is left out: the %1 nodes of --nodes are the count</translation>
    </message>
    <message>
        <source>--compare: uzly už jsou z rodiny %1; zadejte jinou rodinu</source>
        <translation>--compare: the nodes are %1 already; give another family</translation>
    </message>
    <message>
        <source>--at udává bod řešení: zadejte i --solution</source>
        <translation>--at gives the point of --solution</translation>
    </message>
    <message>
        <source>--steps staví polynom uzel po uzlu: přidejte lagrange do --methods</source>
        <translation>--steps builds the polynomial node by node: add lagrange to --methods</translation>
    </message>
    <message>
        <source>--orders: polynom nemá řád v h; zadejte v --methods spline, notaknot, clamped nebo linear</source>
        <translation>--orders: the polynomial has no order in h; give spline, notaknot, clamped or linear in --methods</translation>
    </message>
    <message>
        <source>--export: zadejte soubor s příponou .png, .svg nebo .pdf, ne „%1“</source>
        <translation>--export: give a file ending in .png, .svg or .pdf, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>film nelze zapsat do „%1“: %2</source>
        <translation>cannot write the film into &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>soubor „%1“ nelze zapsat: obrázek se nepodařilo zakódovat</source>
        <translation>cannot write &apos;%1&apos;: the figure could not be encoded</translation>
    </message>
    <message>
        <source>okna se nemají kde otevřít: není displej (proměnná DISPLAY není nastavena); co běží bez displeje, ukáže interpolace --help</source>
        <translation>no display to open the windows on (DISPLAY is not set); interpolace --help shows what runs without one</translation>
    </message>
    <message>
        <source>okna nelze otevřít: %1; co běží bez displeje, ukáže interpolace --help</source>
        <translation>cannot open the windows: %1; interpolace --help shows what runs without one</translation>
    </message>
    <message>
        <source>%1 není volba sady příkladů; ta bere --exercises N, --seed S, --separate-solutions a soubor</source>
        <translation>%1 is not an option of an exercise sheet, which takes --exercises N, --seed S, --separate-solutions and a file</translation>
    </message>
    <message>
        <source>--exercises: zadejte soubor, kam se sada zapíše: SOUBOR.tex, SOUBOR.md, SOUBOR.json nebo -</source>
        <translation>--exercises needs a file to write: FILE.tex, FILE.md, FILE.json or -</translation>
    </message>
    <message>
        <source>--exercises zapisuje jeden soubor, ne „%1“ a „%2“</source>
        <translation>--exercises writes one file, not &apos;%1&apos; and &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--separate-solutions potřebuje soubor .tex nebo .md, podle kterého pojmenuje soubor řešení</source>
        <translation>--separate-solutions needs a .tex or .md file to name the solutions&apos; file after</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message>
        <source>šum zaokrouhlení</source>
        <translation>rounding noise</translation>
    </message>
    <message>
        <source>max. chyba %1</source>
        <translation>max. error %1</translation>
    </message>
    <message>
        <source>uzly: %1, %2</source>
        <translation>nodes: %1, %2</translation>
    </message>
    <message>
        <source>chyba |f − s|, logaritmicky</source>
        <translation>error |f − s|, logarithmic</translation>
    </message>
    <message>
        <source>chyba |f − s|</source>
        <translation>error |f − s|</translation>
    </message>
    <message>
        <source>max. chyba podle počtu uzlů n</source>
        <translation>max. error by node count n</translation>
    </message>
    <message>
        <source>odhad chyby max|f⁽ⁿ⁾|/n!·|ω(x)|, n = %1: maximum přes vzorky, ne důkaz</source>
        <translation>error bound max|f⁽ⁿ⁾|/n!·|ω(x)|, n = %1: maximum over the samples, not a proof</translation>
    </message>
    <message>
        <source>chyba |f − s|, logaritmicky; čáry jako v legendě</source>
        <translation>error |f − s|, logarithmic; lines as in the legend</translation>
    </message>
    <message>
        <source>chyba |f − s|; čáry jako v legendě</source>
        <translation>error |f − s|; lines as in the legend</translation>
    </message>
    <message>
        <source>uzlový polynom a Lebesgueova funkce</source>
        <translation>node polynomial and Lebesgue function</translation>
    </message>
    <message>
        <source>konstanta Λ podle n</source>
        <translation>Lebesgue constant Λ by n</translation>
    </message>
    <message>
        <source>ℓ%1(x), bázový polynom uzlu x = %2: max |ℓ| = %3 v x = %4</source>
        <translation>ℓ%1(x), basis polynomial of the node x = %2: max |ℓ| = %3 at x = %4</translation>
    </message>
    <message>
        <source>úhly (2k + 1)π/2n</source>
        <translation>angles (2k + 1)π/2n</translation>
    </message>
    <message>
        <source>úhly kπ/(n − 1)</source>
        <translation>angles kπ/(n − 1)</translation>
    </message>
    <message>
        <source>(poslední platný vzorec)</source>
        <translation>(the last valid formula)</translation>
    </message>
    <message>
        <source>(vč. extrapolace)</source>
        <translation>(incl. extrapolation)</translation>
    </message>
    <message>
        <source>(šum zaokrouhlení)</source>
        <translation>(rounding noise)</translation>
    </message>
    <message>
        <source>|ω(x)| = |Π (x − xᵢ)|, max %1</source>
        <translation>|ω(x)| = |Π (x − xᵢ)|, max %1</translation>
    </message>
    <message>
        <source>Čebyševovy uzly: max 2((b − a)/4)ⁿ = %1</source>
        <translation>Chebyshev nodes: max 2((b − a)/4)ⁿ = %1</translation>
    </message>
    <message>
        <source>λ(x) = Σ |ℓᵢ(x)|, Λ = %1</source>
        <translation>λ(x) = Σ |ℓᵢ(x)|, Λ = %1</translation>
    </message>
    <message>
        <source>Λ při stejném n: %1</source>
        <translation>Λ at the same n: %1</translation>
    </message>
    <message>
        <source>šedě: 2ⁿ/(e·d·ln d), d = n − 1, a (2/π)·ln n + %1</source>
        <translation>grey: 2ⁿ/(e·d·ln d), d = n − 1, and (2/π)·ln n + %1</translation>
    </message>
    <message>
        <source>přetečení</source>
        <translation>overflow</translation>
    </message>
    <message>
        <source>řád: max. chyba podle h = (b − a)/(n − 1)</source>
        <translation>order: max error against h = (b − a)/(n − 1)</translation>
    </message>
    <message>
        <source>Newtonův tvar po krocích jen pro nejvýše %1 uzlů</source>
        <translation>the Newton form node by node only for at most %1 nodes</translation>
    </message>
    <message>
        <source>nový uzel x%1 = %2</source>
        <translation>new node x%1 = %2</translation>
    </message>
    <message>
        <source>řád mají splajny a lomená čára: zapněte některý z nich</source>
        <translation>the splines and the broken line have an order: switch one of them on</translation>
    </message>
    <message>
        <source>%1: řád %2</source>
        <translation>%1: order %2</translation>
    </message>
    <message>
        <source>n = %1–%2</source>
        <translation>n = %1–%2</translation>
    </message>
    <message>
        <source>žádný: %1</source>
        <translation>none: %1</translation>
    </message>
    <message>
        <source>h² a h⁴; řád: sklon pro n = %1–%2</source>
        <translation>h² and h⁴; order: the slope for n = %1–%2</translation>
    </message>
    <message>
        <source>h² a h⁴; řád: sklon od n = %1 po šum zaokrouhlení</source>
        <translation>h² and h⁴; order: the slope from n = %1 to the rounding noise</translation>
    </message>
    <message>
        <source>přirozený splajn: u krajů řád 2, protože s″ = 0, kde f″ ≠ 0</source>
        <translation>natural spline: order 2 near the ends, as s″ = 0 where f″ ≠ 0</translation>
    </message>
</context>
<context>
    <name>FigureExport</name>
    <message>
        <source>graf</source>
        <translation>plot</translation>
    </message>
    <message>
        <source>chyby</source>
        <translation>errors</translation>
    </message>
    <message>
        <source>uzlový polynom a Lebesgueova funkce</source>
        <translation>node polynomial and Lebesgue function</translation>
    </message>
    <message>
        <source>konvergence podle n</source>
        <translation>convergence by n</translation>
    </message>
    <message>
        <source>Λ podle n</source>
        <translation>Λ by n</translation>
    </message>
    <message>
        <source>řády konvergence</source>
        <translation>orders of convergence</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Není to obyčejný soubor (nahrazují se jen obyčejné soubory)</source>
        <translation>Not a regular file (only regular files are replaced)</translation>
    </message>
    <message>
        <source>Symbolický odkaz na chybějící soubor</source>
        <translation>A symbolic link to a missing file</translation>
    </message>
</context>
<context>
    <name>Film</name>
    <message>
        <source>vlastní uzly nemají n, které by film procházel</source>
        <translation>custom nodes have no n to run</translation>
    </message>
    <message>
        <source>nejsou žádné uzly</source>
        <translation>there are no nodes</translation>
    </message>
    <message>
        <source>snímek pro n = %1 se nepodařilo zakódovat</source>
        <translation>the frame of n = %1 could not be encoded</translation>
    </message>
    <message>
        <source>složku nelze vytvořit</source>
        <translation>cannot make the folder</translation>
    </message>
</context>
<context>
    <name>LabCommand</name>
    <message>
        <source>--export: bez grafů, pro které v obrázku %1 × %2 není místo: %3 (zvětšete --size nebo zmenšete --scale)</source>
        <translation>--export: without the plots a figure of %1 × %2 has no room for: %3 (make --size larger or --scale smaller)</translation>
    </message>
    <message>
        <source>--orders: %1 na uzlech %2 nemá řád: %3</source>
        <translation>--orders: %1 on %2 nodes has no order: %3</translation>
    </message>
    <message>
        <source>chyby se měří proti funkci f, a ta není zadaná (jen data)</source>
        <translation>errors are measured against f, and no f is given (data alone)</translation>
    </message>
    <message>
        <source>--export: bez chyb, konvergence a odhadu chyby: %1</source>
        <translation>--export: without errors, convergence and error bound: %1</translation>
    </message>
    <message>
        <source>%1: soubor „%2“ se nezapíše: %3</source>
        <translation>%1: file &apos;%2&apos; is not written: %3</translation>
    </message>
    <message>
        <source>--film: ve složce „%1“ zůstaly snímky dřívějšího filmu za n = %2 (%3 až %4); nepatří k tomuto filmu</source>
        <translation>--film: the folder &apos;%1&apos; still holds frames of an earlier film beyond n = %2 (%3 to %4); they are not of this film</translation>
    </message>
    <message>
        <source>nejsou uzly, v nichž by se chyby měřily</source>
        <translation>there are no nodes to measure</translation>
    </message>
    <message>
        <source>nejsou uzly, pro které by se úloha řešila</source>
        <translation>there are no nodes to solve for</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Chybny vyraz</source>
        <translation>Malformed expression</translation>
    </message>
    <message>
        <source>Chybne cislo</source>
        <translation>Malformed number</translation>
    </message>
    <message>
        <source>Chybný výraz</source>
        <translation>Invalid expression</translation>
    </message>
    <message>
        <source>Dělení nulou</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Nepřípustný základ reálné mocniny</source>
        <translation>Invalid base of a real power</translation>
    </message>
    <message>
        <source>Nepřípustný argument logaritmu</source>
        <translation>Invalid argument of logarithm</translation>
    </message>
    <message>
        <source>Nedefinovaný tangens</source>
        <translation>Tangent undefined</translation>
    </message>
    <message>
        <source>Záporný argument odmocniny</source>
        <translation>Negative argument of square root</translation>
    </message>
    <message>
        <source>Nepřípustný argument arcsin</source>
        <translation>Invalid argument of arcsin</translation>
    </message>
    <message>
        <source>Nepřípustný argument arccos</source>
        <translation>Invalid argument of arccos</translation>
    </message>
    <message>
        <source>Nepřípustný argument faktoriálu</source>
        <translation>Invalid argument of factorial</translation>
    </message>
    <message>
        <source>Dva uzly mají stejné x</source>
        <translation>Two nodes have the same x</translation>
    </message>
    <message>
        <source>Funkce není v uzlu definována</source>
        <translation>The function is not defined at a node</translation>
    </message>
    <message>
        <source>Prázdný definiční obor: začátek musí být menší než konec</source>
        <translation>Empty domain: the start must be less than the end</translation>
    </message>
    <message>
        <source>Definiční obor musí být konečný</source>
        <translation>The domain must be finite</translation>
    </message>
    <message>
        <source>Počet uzlů musí být 2 až 100</source>
        <translation>The number of nodes must be 2 to 100</translation>
    </message>
    <message>
        <source>Zadejte alespoň 2 uzly</source>
        <translation>Give at least 2 nodes</translation>
    </message>
    <message>
        <source>Nejvýše 100 uzlů</source>
        <translation>At most 100 nodes</translation>
    </message>
    <message>
        <source>Uzel musí mít konečné souřadnice</source>
        <translation>A node must have finite coordinates</translation>
    </message>
    <message>
        <source>Přetečení: číslo je mimo rozsah</source>
        <translation>Overflow: the number is out of range</translation>
    </message>
    <message>
        <source>Neplatná operace s čísly</source>
        <translation>Invalid operation on numbers</translation>
    </message>
    <message>
        <source>Dva uzly mají stejné x (x = %1)</source>
        <translation>Two nodes have the same x (x = %1)</translation>
    </message>
    <message>
        <source>Funkce není v uzlu definována x = %1: %2</source>
        <translation>The function is not defined at the node x = %1: %2</translation>
    </message>
    <message>
        <source>Set Points by Mouse!</source>
        <translation>Set Points by Mouse!</translation>
    </message>
    <message>
        <source>Řešení interpolace</source>
        <translation>Interpolation: worked solution</translation>
    </message>
    <message>
        <source>Řešení se vypisuje nejvýše pro 12 uzlů; uzlů je teď %1.</source>
        <translation>The solution is written out for at most 12 nodes; there are %1 nodes now.</translation>
    </message>
    <message>
        <source>Uzly</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>Souřadnice všech uzlů jsou zadaná desetinná čísla, proto jsou všechny výsledky přesné zlomky.</source>
        <translation>All node coordinates are decimals as typed, so every result is an exact fraction.</translation>
    </message>
    <message>
        <source>Některé souřadnice uzlů nejsou zadaná desetinná čísla; co na nich závisí, je desetinné číslo zaokrouhlené na 10 platných číslic.</source>
        <translation>Some node coordinates are not decimals as typed; whatever depends on them is a decimal rounded to 10 significant digits.</translation>
    </message>
    <message>
        <source>přesná hodnota je zlomek s více než 12 číslicemi, zde zaokrouhlený na 10 platných číslic</source>
        <translation>the exact value is a fraction of more than 12 digits, rounded here to 10 significant digits</translation>
    </message>
    <message>
        <source>Interpolační polynom</source>
        <translation>Interpolating polynomial</translation>
    </message>
    <message>
        <source>Lagrangeův tvar</source>
        <translation>Lagrange form</translation>
    </message>
    <message>
        <source>Newtonův tvar</source>
        <translation>Newton form</translation>
    </message>
    <message>
        <source>Tabulka poměrných diferencí</source>
        <translation>Table of divided differences</translation>
    </message>
    <message>
        <source>Mocninný tvar</source>
        <translation>Power form</translation>
    </message>
    <message>
        <source>Přirozený kubický splajn</source>
        <translation>Natural cubic spline</translation>
    </message>
    <message>
        <source>Kubický splajn not-a-knot</source>
        <translation>Not-a-knot cubic spline</translation>
    </message>
    <message>
        <source>Řešení soustavy:</source>
        <translation>Solution of the system:</translation>
    </message>
    <message>
        <source>Úseky:</source>
        <translation>Pieces:</translation>
    </message>
    <message>
        <source>Lomená čára</source>
        <translation>Piecewise linear</translation>
    </message>
    <message>
        <source>Hodnoty v bodě</source>
        <translation>Values at a point</translation>
    </message>
    <message>
        <source>metoda</source>
        <translation>method</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>value</translation>
    </message>
    <message>
        <source>chyba</source>
        <translation>error</translation>
    </message>
    <message>
        <source>f zde nemá hodnotu</source>
        <translation>f has no value here</translation>
    </message>
    <message>
        <source>abs má v nule zlom</source>
        <translation>abs has a corner at zero</translation>
    </message>
    <message>
        <source>sqrt nemá v nule derivaci</source>
        <translation>sqrt has no derivative at zero</translation>
    </message>
    <message>
        <source>fa je definován jen v celých číslech</source>
        <translation>fa is defined at integers only</translation>
    </message>
    <message>
        <source>arcsin a arccos nemají v ±1 derivaci</source>
        <translation>arcsin and arccos have no derivative at ±1</translation>
    </message>
    <message>
        <source>mocnina s proměnným exponentem potřebuje kladný základ</source>
        <translation>a power with a variable exponent needs a positive base</translation>
    </message>
    <message>
        <source>sin, cos a tg argumentu nad 2^63 nejsou určeny</source>
        <translation>sin, cos and tan of an argument above 2^63 are undetermined</translation>
    </message>
    <message>
        <source>Taylorův koeficient je mimo rozsah čísel</source>
        <translation>A Taylor coefficient is out of the range of numbers</translation>
    </message>
    <message>
        <source>Odhad chyby chybí: f nemá v x = %1 hodnotu (%2)</source>
        <translation>No error bound: f has no value at x = %1 (%2)</translation>
    </message>
    <message>
        <source>Odhad chyby chybí: f nemá v x = %1 derivaci řádu %2 (%3)</source>
        <translation>No error bound: f has no derivative of order %2 at x = %1 (%3)</translation>
    </message>
    <message>
        <source>Odhad chyby chybí: derivace řádu %2 v x = %1 je mimo rozsah čísel</source>
        <translation>No error bound: the derivative of order %2 at x = %1 is out of the range of numbers</translation>
    </message>
    <message>
        <source>Úplný splajn: f nemá v krajním uzlu x = %1 derivaci (%2)</source>
        <translation>Clamped spline: f has no derivative at the end node x = %1 (%2)</translation>
    </message>
    <message>
        <source>Výraz je příliš dlouhý (nejvýše 255 položek)</source>
        <translation>Expression too long (at most 255 items)</translation>
    </message>
    <message>
        <source>Chybné číslo</source>
        <translation>Invalid number</translation>
    </message>
    <message>
        <source>Proměnná je jen x</source>
        <translation>The only variable is x</translation>
    </message>
    <message>
        <source>Funkce nemá na D(f) žádnou hodnotu</source>
        <translation>f has no value anywhere on its domain</translation>
    </message>
    <message>
        <source>Některé uzly leží mimo D(f)</source>
        <translation>Some nodes lie outside the domain</translation>
    </message>
    <message>
        <source>chyba zahrnuje extrapolaci mimo rozpětí uzlů</source>
        <translation>the error includes extrapolation beyond the nodes</translation>
    </message>
    <message>
        <source> (znak %1)</source>
        <translation> (character %1)</translation>
    </message>
    <message>
        <source> (znak %1: „%2“)</source>
        <translation> (character %1: “%2”)</translation>
    </message>
    <message>
        <source>%1 (%2 z %3)</source>
        <translation>%1 (%2 of %3)</translation>
    </message>
    <message>
        <source>Úplný kubický splajn</source>
        <translation>Clamped cubic spline</translation>
    </message>
    <message>
        <source>Okrajové podmínky: derivace f v krajních uzlech, spočtené ze vzorce, tedy desetinná čísla; co na nich závisí, je zaokrouhlené na 10 platných číslic:</source>
        <translation>End conditions: the derivatives of f at the outer nodes, computed from the formula and so decimals; whatever depends on them is rounded to 10 significant digits:</translation>
    </message>
    <message>
        <source>Neznámé jsou momenty %1, druhé derivace splajnu v uzlech. Soustava %2:</source>
        <translation>The unknowns are the moments %1, the second derivatives of the spline at the nodes. The system %2:</translation>
    </message>
    <message>
        <source>Zadané číslo %1 (%2) se nepočítá jako přesný zlomek: přesně se čtou desetinná čísla s nejvýše 20 platnými číslicemi a exponentem nejvýše 40 v absolutní hodnotě. Co na něm závisí, je desetinné číslo.</source>
        <translation>The number %1 as typed (%2) is not taken as an exact fraction: decimals are read exactly with at most 20 significant digits and an exponent of at most 40 in magnitude. What depends on it is a decimal.</translation>
    </message>
    <message>
        <source>Uzly jsou v Newtonově tvaru v pořadí, v jakém byly zadány.</source>
        <translation>The Newton form takes the nodes in the order they were given.</translation>
    </message>
    <message>
        <source>Definiční obor je příliš široký: jeho délka je mimo rozsah čísel (nejvýše asi 1.8e308)</source>
        <translation>The domain is too wide: its length is out of the range of numbers (at most about 1.8e308)</translation>
    </message>
    <message>
        <source>derivaci nelze kvůli zaokrouhlování spočítat přesně</source>
        <translation>rounding leaves the derivative inaccurate</translation>
    </message>
    <message>
        <source>nelze rozhodnout, zda derivace existuje: argument sqrt, arcsin nebo arccos dosahuje krajní hodnoty příliš vysokým řádem</source>
        <translation>cannot tell whether the derivative exists: the argument of sqrt, arcsin or arccos reaches its edge value at too high an order</translation>
    </message>
    <message>
        <source>Odhad chyby chybí: uzly leží daleko od grafu f (|y − f(x)| = %2 v x = %1); podíl dat by převýšil odhad pro f</source>
        <translation>No error bound: the nodes lie far from the graph of f (|y − f(x)| = %2 at x = %1); the data&apos;s part would exceed the bound for f</translation>
    </message>
    <message>
        <source>odhad chyby max|f⁽ⁿ⁾|/n!·|ω(x)| + λ(x)·max|yᵢ − f(xᵢ)|, n = %1, max|yᵢ − f(xᵢ)| = %2: maximum přes vzorky, ne důkaz</source>
        <translation>error bound max|f⁽ⁿ⁾|/n!·|ω(x)| + λ(x)·max|yᵢ − f(xᵢ)|, n = %1, max|yᵢ − f(xᵢ)| = %2: maximum over the samples, not a proof</translation>
    </message>
    <message>
        <source>Odhad chyby chybí: derivaci řádu %2 v x = %1 nelze kvůli zaokrouhlování spočítat přesně</source>
        <translation>No error bound: rounding leaves the derivative of order %2 at x = %1 inaccurate</translation>
    </message>
    <message>
        <source>Úplný splajn: derivaci f v krajním uzlu x = %1 nelze kvůli zaokrouhlování spočítat přesně</source>
        <translation>Clamped spline: rounding leaves the derivative of f at the end node x = %1 inaccurate</translation>
    </message>
    <message>
        <source>uzly jsou už z této rodiny</source>
        <translation>the nodes are of this family already</translation>
    </message>
    <message>
        <source>Odhad chyby se počítá…</source>
        <translation>The error bound is being worked out…</translation>
    </message>
    <message>
        <source>Newtonův tvar po krocích</source>
        <translation>The Newton form node by node</translation>
    </message>
    <message>
        <source>Uzly přibývají po jednom: každý přidá řádek tabulky poměrných diferencí a jeden člen Newtonova tvaru, takže %1 prochází uzly %2.</source>
        <translation>The nodes come one at a time: each adds a row to the table of divided differences and a term to the Newton form, so that %1 goes through the nodes %2.</translation>
    </message>
    <message>
        <source>Tabulka po řádcích, jak uzly přibývají:</source>
        <translation>The table row by row, as the nodes come:</translation>
    </message>
    <message>
        <source>chyba je jen šum zaokrouhlení</source>
        <translation>the error is rounding noise alone</translation>
    </message>
    <message>
        <source>tabulka nemá 3 hodnoty n od 5</source>
        <translation>the table has no 3 values of n from 5 on</translation>
    </message>
    <message>
        <source>f nemá hodnotu v uzlech některého n</source>
        <translation>f has no value at the nodes of some n</translation>
    </message>
    <message>
        <source>Počet příkladů musí být 1 až 30</source>
        <translation>The number of exercises must be 1 to 30</translation>
    </message>
    <message>
        <source>Pro některý příklad se nenašly uzly s malými zlomky ve výsledcích; zkuste jiné semínko</source>
        <translation>For some exercise no nodes with small fractions in the results were found; try another seed</translation>
    </message>
    <message>
        <source>Interpolace – cvičení (sada %1)</source>
        <translation>Interpolation – exercises (set %1)</translation>
    </message>
    <message>
        <source>Interpolace – řešení cvičení (sada %1)</source>
        <translation>Interpolation – solutions of the exercises (set %1)</translation>
    </message>
    <message>
        <source>Počet příkladů: %1. Uzly jsou zadaná čísla, takže všechny výsledky jsou přesné zlomky.</source>
        <translation>Number of exercises: %1. The nodes are given numbers, so all results are exact fractions.</translation>
    </message>
    <message>
        <source>Příklad %1</source>
        <translation>Exercise %1</translation>
    </message>
    <message>
        <source>Řešení příkladu %1</source>
        <translation>Solution of exercise %1</translation>
    </message>
    <message>
        <source>Funkce f je dána tabulkou hodnot:</source>
        <translation>The function f is given by a table of values:</translation>
    </message>
    <message>
        <source>Napište interpolační polynom %1 v Lagrangeově tvaru.</source>
        <translation>Write the interpolating polynomial %1 in Lagrange form.</translation>
    </message>
    <message>
        <source>Sestavte tabulku poměrných diferencí, napište %1 v Newtonově tvaru a upravte ho na mocninný tvar.</source>
        <translation>Set up the table of divided differences, write %1 in Newton form and expand it into power form.</translation>
    </message>
    <message>
        <source>Sestavte soustavu pro momenty %1 přirozeného kubického splajnu a vyřešte ji.</source>
        <translation>Set up the system for the moments %1 of the natural cubic spline and solve it.</translation>
    </message>
    <message>
        <source>Spočtěte hodnotu polynomu i splajnu v bodě %1.</source>
        <translation>Compute the values of the polynomial and of the spline at %1.</translation>
    </message>
    <message>
        <source>Okrajové podmínky: zadané derivace splajnu v krajních uzlech:</source>
        <translation>End conditions: the spline&apos;s slopes at the outer nodes, as given:</translation>
    </message>
    <message>
        <source>Okrajové podmínky: jedna derivace splajnu v krajním uzlu je zadaná, druhá je derivace f spočtená ze vzorce, tedy desetinné číslo; co na ní závisí, je zaokrouhlené na 10 platných číslic:</source>
        <translation>End conditions: one slope of the spline at an outer node is given, the other is the derivative of f computed from the formula and so a decimal; whatever depends on it is rounded to 10 significant digits:</translation>
    </message>
    <message>
        <source>Funkce f není zadaná: jen hodnoty interpolantů, bez chyb.</source>
        <translation>No function f is given: the interpolants&apos; values alone, without errors.</translation>
    </message>
    <message>
        <source>Bez vzorce f nemají uzly rodiny hodnoty y; data bez vzorce zadejte jako vlastní uzly</source>
        <translation>Without a formula f the family&apos;s nodes have no y; give data without a formula as your own nodes</translation>
    </message>
    <message>
        <source>porovnávaná rodina leží na grafu f, a funkce f není zadaná</source>
        <translation>the family compared with lies on the graph of f, and no f is given</translation>
    </message>
    <message>
        <source>Úplný splajn: bez funkce f zadejte derivace v obou krajních uzlech</source>
        <translation>Clamped spline: without f, give the slopes at both end nodes</translation>
    </message>
    <message>
        <source>Odhad chyby chybí: potřebuje derivace funkce f, a ta není zadaná</source>
        <translation>No error bound: it needs the derivatives of f, and no f is given</translation>
    </message>
    <message>
        <source>Jen data, bez funkce f: chyby, jejich odhad a konvergence se nepočítají, není s čím srovnávat</source>
        <translation>Data alone, without f: no errors, error bound or convergence, as there is nothing to compare with</translation>
    </message>
    <message>
        <source>Řádek %1 vloženého bloku nemá dvě buňky, x a y, oddělené tabulátorem nebo středníkem</source>
        <translation>Line %1 of the pasted block has no two cells, x and y, separated by a tab or a semicolon</translation>
    </message>
    <message>
        <source>Řádek %1 vloženého bloku: x a y musí být čísla</source>
        <translation>Line %1 of the pasted block: x and y must be numbers</translation>
    </message>
    <message>
        <source>Vložený text nemá žádný uzel</source>
        <translation>The pasted text has no node</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>polynom</source>
        <translation>polynomial</translation>
    </message>
    <message>
        <source>přirozený splajn</source>
        <translation>natural spline</translation>
    </message>
    <message>
        <source>splajn not-a-knot</source>
        <translation>not-a-knot spline</translation>
    </message>
    <message>
        <source>lomená čára</source>
        <translation>piecewise linear</translation>
    </message>
    <message>
        <source>ekvidistantní</source>
        <translation>equidistant</translation>
    </message>
    <message>
        <source>Čebyševovy</source>
        <translation>Chebyshev</translation>
    </message>
    <message>
        <source>Čebyševovy extrémy</source>
        <translation>Chebyshev extrema</translation>
    </message>
    <message>
        <source>náhodné</source>
        <translation>random</translation>
    </message>
    <message>
        <source>vlastní</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>úplný splajn</source>
        <translation>clamped spline</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>→ nebo ↑</source>
        <translation>→ or ↑</translation>
    </message>
    <message>
        <source>o uzel víc</source>
        <translation>one node more</translation>
    </message>
    <message>
        <source>← nebo ↓</source>
        <translation>← or ↓</translation>
    </message>
    <message>
        <source>o uzel méně</source>
        <translation>one node fewer</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>další rozložení uzlů</source>
        <translation>the next family of nodes</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>další rozložení k porovnání (nebo žádné)</source>
        <translation>the next family to compare with (or none)</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>legenda jinam</source>
        <translation>move the legend</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>přehrát n, zastavit</source>
        <translation>play n, stop</translation>
    </message>
    <message>
        <source>Page Down, Page Up</source>
        <translation>Page Down, Page Up</translation>
    </message>
    <message>
        <source>další strana obrázku</source>
        <translation>the next page of the figure</translation>
    </message>
    <message>
        <source>Ctrl + plus, Ctrl + minus</source>
        <translation>Ctrl + plus, Ctrl + minus</translation>
    </message>
    <message>
        <source>větší, menší písmo a čáry</source>
        <translation>larger, smaller text and lines</translation>
    </message>
    <message>
        <source>F1 nebo ?</source>
        <translation>F1 or ?</translation>
    </message>
    <message>
        <source>tato nápověda</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>F5 nebo Esc</source>
        <translation>F5 or Esc</translation>
    </message>
    <message>
        <source>konec prezentace</source>
        <translation>end the presentation</translation>
    </message>
    <message>
        <source>N, Shift + N</source>
        <translation>N, Shift + N</translation>
    </message>
    <message>
        <source>Newtonův tvar: přidat uzel, ubrat uzel</source>
        <translation>the Newton form: add a node, take one back</translation>
    </message>
</context>
<context>
    <name>TControl_Panel</name>
    <message>
        <source>Vymaž graf</source>
        <translation>Clear plot</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Konstrukce</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>počet bodů</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Měřítko pro graf:</source>
        <translation>Plot range:</translation>
    </message>
    <message>
        <source>body zadány</source>
        <translation>points given</translation>
    </message>
    <message>
        <source>tabulkou</source>
        <translation>by table</translation>
    </message>
    <message>
        <source>myší</source>
        <translation>by mouse</translation>
    </message>
    <message>
        <source>Sestroj</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>zadané body</source>
        <translation>given points</translation>
    </message>
    <message>
        <source>zadanou funkci</source>
        <translation>given function</translation>
    </message>
    <message>
        <source>interpolační polynom</source>
        <translation>Lagrange polynomial</translation>
    </message>
    <message>
        <source>kubický splajn</source>
        <translation>cubic spline</translation>
    </message>
    <message>
        <source>zadání</source>
        <translation>example</translation>
    </message>
    <message>
        <source>původní</source>
        <translation>original</translation>
    </message>
    <message>
        <source>odmocnina</source>
        <translation>square root</translation>
    </message>
    <message>
        <source>Rungeova fce</source>
        <translation>Runge</translation>
    </message>
</context>
<context>
    <name>TEndSlopeEdits</name>
    <message>
        <source>derivace splajnu v prvním uzlu</source>
        <translation>the spline&apos;s slope at the first node</translation>
    </message>
    <message>
        <source>derivace splajnu v posledním uzlu</source>
        <translation>the spline&apos;s slope at the last node</translation>
    </message>
    <message>
        <source>Okrajové podmínky úplného splajnu. Prázdné pole: derivace f v krajním uzlu.</source>
        <translation>The clamped spline&apos;s end conditions. An empty box: the derivative of f at the end node.</translation>
    </message>
    <message>
        <source>Derivace musí být číslo, ne „%1“</source>
        <translation>A slope must be a number, not “%1”</translation>
    </message>
    <message>
        <source>zadejte</source>
        <translation>needed</translation>
    </message>
    <message>
        <source>f′ chybí</source>
        <translation>no f′</translation>
    </message>
</context>
<context>
    <name>TFigurePane</name>
    <message>
        <source>graf</source>
        <translation>plot</translation>
    </message>
    <message>
        <source>chyby</source>
        <translation>errors</translation>
    </message>
    <message>
        <source>ω a λ</source>
        <translation>ω and λ</translation>
    </message>
    <message>
        <source>konvergence</source>
        <translation>convergence</translation>
    </message>
    <message>
        <source>Λ podle n</source>
        <translation>Λ by n</translation>
    </message>
    <message>
        <source>řády</source>
        <translation>orders</translation>
    </message>
</context>
<context>
    <name>TLabWindow</name>
    <message>
        <source>Interpolace – laboratoř</source>
        <translation>Interpolation Lab</translation>
    </message>
    <message>
        <source>Funkce</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>např. 1/(1+25*x^2)</source>
        <translation>e.g. 1/(1+25*x^2)</translation>
    </message>
    <message>
        <source>až</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Uzly</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>rozložení:</source>
        <translation>spacing:</translation>
    </message>
    <message>
        <source>počet n:</source>
        <translation>count n:</translation>
    </message>
    <message>
        <source>Nové náhodné uzly</source>
        <translation>New random nodes</translation>
    </message>
    <message>
        <source>nic</source>
        <translation>none</translation>
    </message>
    <message>
        <source>porovnat s:</source>
        <translation>compare with:</translation>
    </message>
    <message>
        <source>Přehrát n</source>
        <translation>Play n</translation>
    </message>
    <message>
        <source>n poběží od 2 do zvoleného počtu uzlů (F6); každá změna vstupů film zastaví</source>
        <translation>n runs from 2 up to the chosen number of nodes (F6); any change of the inputs stops the film</translation>
    </message>
    <message>
        <source>pomalu</source>
        <translation>slow</translation>
    </message>
    <message>
        <source>středně</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>rychle</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>velmi rychle</source>
        <translation>very fast</translation>
    </message>
    <message>
        <source>tam i zpět, dokola</source>
        <translation>back and forth, in a loop</translation>
    </message>
    <message>
        <source>Vlastní uzly: klik přidá uzel na graf f, tažením se uzel posune, pravé tlačítko ho odebere; se Shiftem leží uzel u kurzoru. Tažením uzlu jiného rozložení vzniknou vlastní uzly.</source>
        <translation>Custom nodes: a click adds a node on the graph of f, dragging moves a node, the right button removes it; with Shift the node lies at the cursor. Dragging a node of another spacing makes the nodes custom.</translation>
    </message>
    <message>
        <source>Interpolace</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <source>vpravo největší chyba max |f − s| na D(f)</source>
        <translation>on the right, the largest error max |f − s| on the domain</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>graf f</source>
        <translation>graph of f</translation>
    </message>
    <message>
        <source>uzly</source>
        <translation>nodes</translation>
    </message>
    <message>
        <source>chyby |f − s|</source>
        <translation>errors |f − s|</translation>
    </message>
    <message>
        <source>chyby v logaritmickém měřítku</source>
        <translation>errors on a logarithmic scale</translation>
    </message>
    <message>
        <source>konvergence podle n</source>
        <translation>convergence in n</translation>
    </message>
    <message>
        <source>Rozsah y</source>
        <translation>y range</translation>
    </message>
    <message>
        <source>podle f</source>
        <translation>from f</translation>
    </message>
    <message>
        <source>Kolečko myši zvětšuje, tažením se posouvá, dvojklik obnoví pohled.</source>
        <translation>The mouse wheel zooms, dragging pans, a double click restores the view.</translation>
    </message>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Uložit &amp;obrázek…</source>
        <translation>Save &amp;Figure…</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Save Figure</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png);;Vektorový obrázek SVG (*.svg);;Dokument PDF (*.pdf)</source>
        <translation>PNG image (*.png);;SVG vector image (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Uložit &amp;tabulku konvergence…</source>
        <translation>Save Convergence &amp;Table…</translation>
    </message>
    <message>
        <source>Uložit tabulku konvergence</source>
        <translation>Save Convergence Table</translation>
    </message>
    <message>
        <source>Tabulka CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Uložit &amp;chyby ve vzorcích…</source>
        <translation>Save &amp;Errors at Samples…</translation>
    </message>
    <message>
        <source>Uložit chyby ve vzorcích</source>
        <translation>Save Errors at Samples</translation>
    </message>
    <message>
        <source>&amp;Kopírovat obrázek</source>
        <translation>Cop&amp;y Figure</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Zobrazení</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Obnovit pohled</source>
        <translation>&amp;Reset View</translation>
    </message>
    <message>
        <source>&amp;Prezentace</source>
        <translation>&amp;Presentation</translation>
    </message>
    <message>
        <source>Přehrát &amp;n</source>
        <translation>Play &amp;n</translation>
    </message>
    <message>
        <source>&amp;Větší písmo a čáry obrázku</source>
        <translation>&amp;Larger Figure Text and Lines</translation>
    </message>
    <message>
        <source>&amp;Menší písmo a čáry obrázku</source>
        <translation>&amp;Smaller Figure Text and Lines</translation>
    </message>
    <message>
        <source>&amp;Původní velikost obrázku</source>
        <translation>&amp;Normal Figure Text and Lines</translation>
    </message>
    <message>
        <source>&amp;Legenda</source>
        <translation>Le&amp;gend</translation>
    </message>
    <message>
        <source>&amp;Automaticky</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>Vpravo &amp;vedle grafu</source>
        <translation>&amp;Right of the Plot</translation>
    </message>
    <message>
        <source>Pod &amp;grafem</source>
        <translation>&amp;Below the Plot</translation>
    </message>
    <message>
        <source>V grafu vlevo &amp;nahoře</source>
        <translation>In the Plot, &amp;Top Left</translation>
    </message>
    <message>
        <source>V grafu vpravo n&amp;ahoře</source>
        <translation>In the Plot, T&amp;op Right</translation>
    </message>
    <message>
        <source>V grafu vlevo &amp;dole</source>
        <translation>In the Plot, Bottom L&amp;eft</translation>
    </message>
    <message>
        <source>V grafu vpravo d&amp;ole</source>
        <translation>In the Plot, Bottom Ri&amp;ght</translation>
    </message>
    <message>
        <source>&amp;Skrýt</source>
        <translation>&amp;Hide</translation>
    </message>
    <message>
        <source>Velikost písma a čar obrázku: %1 %</source>
        <translation>Figure text and lines: %1 %</translation>
    </message>
    <message>
        <source>Zastavit</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Zadejte začátek i konec definičního oboru jako čísla</source>
        <translation>Enter both ends of the domain as numbers</translation>
    </message>
    <message>
        <source>Rozsah y: zadejte dvě čísla, první menší</source>
        <translation>y range: enter two numbers, the first one smaller</translation>
    </message>
    <message>
        <source>f nemá hodnotu v %1 z %2 vzorků; ty se do chyby nepočítají.</source>
        <translation>f has no value at %1 of %2 samples; they do not count in the error.</translation>
    </message>
    <message>
        <source>Uloženo: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Nelze uložit %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>Obrázek: přípona .png, .svg nebo .pdf</source>
        <translation>Figure: extension .png, .svg or .pdf</translation>
    </message>
    <message>
        <source>Nelze uložit %1: obrázek se nepodařilo vytvořit</source>
        <translation>Cannot save %1: the figure could not be made</translation>
    </message>
    <message>
        <source>Obrázek je ve schránce</source>
        <translation>The figure is on the clipboard</translation>
    </message>
    <message>
        <source>%1 (%2 z %3); chyba se měří jen na D(f).</source>
        <translation>%1 (%2 of %3); the error is measured on the domain only.</translation>
    </message>
    <message>
        <source>Porovnání (%1) chybí: %2</source>
        <translation>Comparison (%1) missing: %2</translation>
    </message>
    <message>
        <source>; mezi krajními uzly ⟨%1; %2⟩: %3</source>
        <translation>; between the outer nodes ⟨%1; %2⟩: %3</translation>
    </message>
    <message>
        <source>Není platná funkce f, není co uložit%1</source>
        <translation>No valid function f, nothing to save%1</translation>
    </message>
    <message>
        <source>Nejsou uzly, není co měřit%1</source>
        <translation>No nodes, nothing to measure%1</translation>
    </message>
    <message>
        <source>Soubor %1 už existuje. Chcete ho nahradit?</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>D(f):</source>
        <translation>Domain:</translation>
    </message>
    <message>
        <source>Velikost obrázku</source>
        <translation>Size of the figure</translation>
    </message>
    <message>
        <source>jako na obrazovce (%1 × %2)</source>
        <translation>as on the screen (%1 × %2)</translation>
    </message>
    <message>
        <source>snímek prezentace (1920 × 1080)</source>
        <translation>a presentation slide (1920 × 1080)</translation>
    </message>
    <message>
        <source>stránka A4 na šířku pro tisk (300 dpi; PDF 842 × 595 bodů)</source>
        <translation>an A4 landscape page for print (300 dpi; PDF 842 × 595 points)</translation>
    </message>
    <message>
        <source>vlastní:</source>
        <translation>custom:</translation>
    </message>
    <message>
        <source>šířka v pixelech</source>
        <translation>width in pixels</translation>
    </message>
    <message>
        <source>výška v pixelech</source>
        <translation>height in pixels</translation>
    </message>
    <message>
        <source>Vlastní uzly se přidávají klikem do grafu</source>
        <translation>Own nodes are added by a click into the plot</translation>
    </message>
    <message>
        <source>Uloženo: %1; bez grafů, pro které v obrázku %2 × %3 není místo: %4</source>
        <translation>Saved: %1; without the plots a figure of %2 × %3 has no room for: %4</translation>
    </message>
    <message>
        <source>≈ šum zaokrouhlení: chyba je nanejvýš desetinásobkem odhadu %1 toho, co v ní mohou způsobit zaokrouhlovací chyby; o interpolaci nic neříká.</source>
        <translation>≈ rounding noise: the error is at most ten times the estimate %1 of what rounding errors can cause in it; it says nothing about the interpolation.</translation>
    </message>
    <message>
        <source>Přetečení: hodnoty interpolantu nebo odhad jejich zaokrouhlení jsou mimo rozsah čísel.</source>
        <translation>Overflow: the interpolant&apos;s values or the estimate of their rounding are beyond the range of numbers.</translation>
    </message>
    <message>
        <source>přetečení</source>
        <translation>overflow</translation>
    </message>
    <message>
        <source>řády konvergence podle h</source>
        <translation>orders of convergence against h</translation>
    </message>
    <message>
        <source>max. chyba splajnů a lomené čáry podle h = (b − a)/(n − 1) v logaritmickém měřítku, s referenčními sklony h² a h⁴ a změřeným řádem</source>
        <translation>the max error of the splines and the broken line against h = (b − a)/(n − 1) on logarithmic scales, with the reference slopes h² and h⁴ and the observed order</translation>
    </message>
    <message>
        <source>např. 1/(1+25*x^2); prázdné: jen data</source>
        <translation>e.g. 1/(1+25*x^2); empty: data alone</translation>
    </message>
    <message>
        <source>Desetinná čárka i tečka; prázdné y leží na grafu f. Ctrl+V vloží místo uzlů blok ze sešitu: sloupce x a y oddělené tabulátorem nebo středníkem.</source>
        <translation>A decimal comma or point; an empty y lies on the graph of f. Ctrl+V puts a block from a spreadsheet in place of the nodes: columns x and y separated by a tab or a semicolon.</translation>
    </message>
    <message>
        <source>Uložit &amp;film n…</source>
        <translation>Save the n &amp;film…</translation>
    </message>
    <message>
        <source>Film běží přes n rodiny uzlů; vlastní uzly žádné n nemají</source>
        <translation>The film runs over n of a family of nodes; your own nodes have no n</translation>
    </message>
    <message>
        <source>Uložit film n</source>
        <translation>Save the n film</translation>
    </message>
    <message>
        <source>Animovaný obrázek PNG (*.png);;Očíslované obrázky PNG do složky (*)</source>
        <translation>Animated PNG picture (*.png);;Numbered PNG pictures into a folder (*)</translation>
    </message>
    <message>
        <source>Film se neuložil: %1</source>
        <translation>The film was not saved: %1</translation>
    </message>
    <message>
        <source>Nelze uložit film do %1: %2</source>
        <translation>Cannot save the film into %1: %2</translation>
    </message>
    <message>
        <source>Uloženo: %1 obrázků, n = 2 až %2, do %3</source>
        <translation>Saved: %1 pictures, n = 2 to %2, into %3</translation>
    </message>
    <message>
        <source>; ve složce zůstaly obrázky dřívějšího filmu %1 až %2</source>
        <translation>; the folder still holds pictures of an earlier film, %1 to %2</translation>
    </message>
    <message>
        <source>Vlastní uzly bez funkce f: klik přidá uzel u kurzoru, tažením se uzel posune, pravé tlačítko ho odebere.</source>
        <translation>Custom nodes without f: a click adds a node at the cursor, dragging moves a node, the right button removes it.</translation>
    </message>
</context>
<context>
    <name>TMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TNodeTable</name>
    <message>
        <source>tabulka uzlů</source>
        <translation>table of nodes</translation>
    </message>
    <message>
        <source>Přidat uzel</source>
        <translation>Add a node</translation>
    </message>
    <message>
        <source>Odebrat</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Vložit uzly</source>
        <translation>Paste nodes</translation>
    </message>
    <message>
        <source>Řádek %1: x musí být číslo, ne „%2“</source>
        <translation>Row %1: x must be a number, not “%2”</translation>
    </message>
    <message>
        <source>Řádek %1: bez funkce f zadejte y</source>
        <translation>Row %1: without f, give y</translation>
    </message>
    <message>
        <source>Řádek %1: f nemá v x = %2 hodnotu, zadejte y</source>
        <translation>Row %1: f has no value at x = %2, give y</translation>
    </message>
    <message>
        <source>Řádek %1: y musí být číslo, ne „%2“</source>
        <translation>Row %1: y must be a number, not “%2”</translation>
    </message>
    <message>
        <source>Vyberte buňku, nebo vložte blok řádků x a y</source>
        <translation>Choose a cell, or paste a block of rows x and y</translation>
    </message>
</context>
<context>
    <name>TSolutionPanel</name>
    <message>
        <source>Hodnoty v bodě x* =</source>
        <translation>Values at x* =</translation>
    </message>
    <message>
        <source>např. 0.5</source>
        <translation>e.g. 0.5</translation>
    </message>
    <message>
        <source>Kopírovat jako LaTeX</source>
        <translation>Copy as LaTeX</translation>
    </message>
    <message>
        <source>x* musí být číslo</source>
        <translation>x* must be a number</translation>
    </message>
    <message>
        <source>Nejsou uzly, není co řešit.</source>
        <translation>No nodes, nothing to solve.</translation>
    </message>
    <message>
        <source>Řešení</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Newtonův tvar v pořadí zadání uzlů</source>
        <translation>Newton form in the order the nodes were given</translation>
    </message>
    <message>
        <source>Poměrné diference a Newtonův tvar berou uzly v pořadí, v jakém byly zadány, ne podle velikosti x</source>
        <translation>The divided differences and the Newton form take the nodes in the order they were given, not by the size of x</translation>
    </message>
    <message>
        <source>x* je mimo rozsah čísel (nejvýše asi 1.8e308)</source>
        <translation>x* is out of the range of numbers (at most about 1.8e308)</translation>
    </message>
</context>
<context>
    <name>TStepsControls</name>
    <message>
        <source>Newtonův tvar po krocích</source>
        <translation>The Newton form node by node</translation>
    </message>
    <message>
        <source>přidávat uzly po jednom: p₀, p₁, …</source>
        <translation>add the nodes one at a time: p₀, p₁, …</translation>
    </message>
    <message>
        <source>Každý uzel přidá řádek tabulky poměrných diferencí a člen f[x₀…xₖ]·(x − x₀)⋯(x − xₖ₋₁); obrázek kreslí p₀ až pₖ, řešení vypíše kroky (klávesy N a Shift+N v prezentaci)</source>
        <translation>Each node adds a row to the table of divided differences and the term f[x₀…xₖ]·(x − x₀)⋯(x − xₖ₋₁); the figure draws p₀ to pₖ, the solution writes out the steps (keys N and Shift+N in a presentation)</translation>
    </message>
    <message>
        <source>ubrat uzel</source>
        <translation>take a node back</translation>
    </message>
    <message>
        <source>přidat uzel</source>
        <translation>add a node</translation>
    </message>
    <message>
        <source>krok Newtonova tvaru</source>
        <translation>step of the Newton form</translation>
    </message>
    <message>
        <source>Po krocích jen pro nejvýše %1 uzlů, jako řešení.</source>
        <translation>Node by node only for at most %1 nodes, as the solution.</translation>
    </message>
    <message>
        <source>krok 0 z %1: p₀ = f[x₀], konstanta prvním uzlem</source>
        <translation>step 0 of %1: p₀ = f[x₀], the constant through the first node</translation>
    </message>
    <message>
        <source>krok %1 z %2: p%3 prochází prvními %4 uzly</source>
        <translation>step %1 of %2: p%3 goes through the first %4 nodes</translation>
    </message>
</context>
<context>
    <name>TTheoryControls</name>
    <message>
        <source>Proč Čebyševovy uzly</source>
        <translation>Why Chebyshev nodes</translation>
    </message>
    <message>
        <source>uzlový polynom |ω(x)|</source>
        <translation>node polynomial |ω(x)|</translation>
    </message>
    <message>
        <source>Lebesgueova funkce λ(x) a Λ podle n</source>
        <translation>Lebesgue function λ(x) and Λ in n</translation>
    </message>
    <message>
        <source>odhad chyby z n-té derivace</source>
        <translation>error bound from the n-th derivative</translation>
    </message>
    <message>
        <source>půlkruh Čebyševových uzlů</source>
        <translation>half circle of the Chebyshev nodes</translation>
    </message>
    <message>
        <source>Alt nad uzlem ukáže jeho bázový polynom ℓᵢ.</source>
        <translation>Alt over a node shows its basis polynomial ℓᵢ.</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Použití: interpolace [--export SOUBOR.png] [--csv SOUBOR] [volby]
Nakreslí jednu konstrukci bez okna, tak jak ji kreslí „Konstrukce“.
Bez argumentů program otevře svá okna.

  --export SOUBOR.png    zapíše obrázek 500 x 500: .png, .bmp nebo .jpg podle jména (bez přípony PNG)
  --csv SOUBOR           zapíše body každé nakreslené křivky (curve,x,y)
  --preset JMÉNO         puvodni, odmocnina nebo runge: příklady panelu
  --formula TEXT         f(x) v jazyce vzorců panelu
  --domain A B           definiční obor f
  --window X1 X2 Y1 Y2   okno světa
  --nodes &quot;x,y;x,y;...&quot;  2 až 10 uzlů
  --draw SEZNAM          cokoli z nodes,function,lagrange,spline (výchozí nodes,function)
  --help, -h             tento text
  --version              verze programu
  --lang cs|en           okna a zprávy česky nebo anglicky (výchozí: jazyk prostředí, čeština
                         pro češtinu, slovenštinu a žádný jazyk; platí v obou režimech)

Výchozí hodnoty jsou hodnoty panelu po spuštění; hodnoty příkladu se vezmou před ostatními volbami.
SOUBOR - je standardní výstup. Soubor se nahradí, až když je celý jeho nový obsah zapsán;
existující soubor, který není obyčejný soubor (zařízení, roura), se nikdy nezapisuje.
Návratový kód: 0 hotovo, 1 zpráva nebo chyba v konstrukci (soubory se přesto zapíší)
nebo soubor, který nelze zapsat, 2 chybné volby (mezi nimi dva výstupy do jednoho souboru).
</source>
        <translation>Usage: interpolace [--export FILE.png] [--csv FILE] [options]
Draws one construction without a window, as &quot;Konstrukce&quot; draws it.
With no arguments the program opens its windows.

  --export FILE.png      write the 500 x 500 picture: .png, .bmp or .jpg by the name (PNG without one)
  --csv FILE             write the sampled points of every curve drawn (curve,x,y)
  --preset NAME          puvodni, odmocnina or runge: the panel&apos;s examples
  --formula TEXT         f(x), in the formula language of the panel
  --domain A B           the domain of f
  --window X1 X2 Y1 Y2   the world window
  --nodes &quot;x,y;x,y;...&quot;  2 to 10 nodes
  --draw LIST            any of nodes,function,lagrange,spline (default nodes,function)
  --help, -h             this text
  --version              the program&apos;s version
  --lang cs|en           Czech or English windows and messages (default: the desktop&apos;s language,
                         Czech for Czech, Slovak and none; works in both modes)

Defaults are the panel&apos;s start-up values; a preset&apos;s values come before the other options.
A FILE of - means standard output. A file is replaced only once its new content is all written;
an existing file that is no regular file (a device, a pipe) is never written.
Exit status: 0 done, 1 a message or fault in the construction (the files are still written)
or a file that cannot be written, 2 bad options (two outputs naming one file among them).
</translation>
    </message>
    <message>
        <source>
Laboratoř uzlů: interpolační uzly podle rodin, až 100 uzlů, s naměřenými chybami.
  --lab                    bez volby souboru níže otevře okno laboratoře nastavené volbami
  --formula TEXT           f(x) (výchozí 1/(1+25*x^2), Rungeova funkce); prázdný text, nebo --nodes bez
                           --formula, jsou jen data bez f: interpolace bez chyb, odhadu a konvergence
  --domain A B             definiční obor f (výchozí -1 1)
  --family JMÉNO           equidistant, chebyshev, lobatto (extrémy Čebyševova polynomu), random nebo custom
  --count N                2 až 100 uzlů (výchozí 11)
  --nodes &quot;x,y;x,y;...&quot;    zadané uzly v libovolném pořadí (znamená --family custom; bez --count)
  --slopes A,B             derivace úplného splajnu (clamped) v prvním a posledním uzlu (výchozí
                           derivace f tam; bez f jsou nutné)
  --methods SEZNAM         z lagrange,spline,notaknot,linear,clamped (výchozí lagrange,spline)
  --seed S                 semínko náhodné rodiny (výchozí 1)
  --compare JMÉNO          navíc generovaná rodina se stejným počtem uzlů, v obrázku čárkovaně (jiná
                           než rodina uzlů)
  --table SOUBOR.csv       tabulka konvergence: n,family,method,max_error,rounding_floor,reading
  --max-count N            její největší n (výchozí 40)
  --families SEZNAM        její rodiny (výchozí equidistant,chebyshev)
  --orders SOUBOR.csv      řády konvergence splajnů a lomené čáry z téže tabulky: method,family,order,
                           from_n,to_n (sklon log(max. chyby) podle log h, h = (b - a)/(n - 1), pro n od 5,
                           dokud chyba leží nad hranicí zaokrouhlení; nan, kde řád nelze určit)
  --errors SOUBOR.csv      chyba každé metody ve 2001 vzorcích a v uzlech uvnitř oboru:
                           t,f,method,value,error,rounding_floor,reading
                           (reading: measured, změřená; noise, do desetinásobku rounding_floor,
                           což může dát samo zaokrouhlení; overflow, mimo rozsah čísel)
  --theory SOUBOR.csv      ve stejných vzorcích: t,omega,lebesgue,bound,data_part (uzlový polynom,
                           Lebesgueova funkce a max|f^(n)|/n! |omega| přes vzorky + lebesgue
                           max|y_i - f(x_i)|, tato část je data_part; obojí prázdné, kde f nemá
                           n-tou derivaci nebo data leží daleko od f)
  --lebesgue SOUBOR.csv    Lebesgueovy konstanty n,family,lebesgue pro n = 2 .. --max-count, --families
  --export SOUBOR          obrázek jako .png, .svg nebo .pdf
  --format JMÉNO           png, svg nebo pdf bez ohledu na jméno souboru (- je bez ní PNG)
  --size Š V               jeho velikost v pixelech (výchozí 1200 800; PDF je stránka A4 na šířku,
                           842 595 bodů, stránka pro každou stranu obrázku)
  --scale S                písmo, čáry a značky obrázku 0,5krát až 4krát větší (výchozí 1)
  --legend MÍSTO           auto, right, below, top-left, top-right, bottom-left, bottom-right nebo none
                           (výchozí auto: roh, který nezakryje křivku, jinak vedle, jinak pod grafem)
  --show SEZNAM            z function,nodes,errors,convergence,omega,lebesgue,bound,orders
                           (výchozí function,nodes,errors)
  --linear-errors          graf chyb v lineárním měřítku (výchozí logaritmické)
  --film SLOŽKA|SOUBOR.png film n jako v okně (F6): obrázek PNG pro každé n od 2 do --count,
                           n-002.png, n-003.png …, nebo jeden animovaný PNG (.png, 0,5 s na snímek);
                           velikost a měřítko jako --export, chyby v jednom rozsahu pro celý film
  --solution SOUBOR        řešení pro nejvýše 12 uzlů, přesné zlomky, kde jsou uzly zadaná
                           desetinná čísla: .tex (LaTeX), .md (Markdown), .json; - je Markdown
  --at X                   přidá k němu hodnoty f a každé metody v x = X
  --newton-order POŘADÍ    uzly Newtonova tvaru podle x (sorted, výchozí) nebo v pořadí zadání (given)
  --steps                  Newtonův tvar po krocích: v řešení oddíl „po krocích“ (v JSON klíč steps:
                           k, coefficient f[x0..xk], power), v obrázku p0 .. pk přes graf, okno otevře s kroky
SOUBOR - je standardní výstup. Návratový kód: 0 hotovo, 1 zpráva (f není definována v uzlu
některé rodiny nebo na celém oboru, prázdný obor, vzorec, který stroj odmítne) nebo soubor,
který nelze zapsat, 2 chybné volby. Ostatní soubory se přesto zapíší, kde to jde.
Uzly mimo definiční obor zůstanou, s varováním na standardní chybový výstup.
</source>
        <translation>
The node lab: interpolation nodes by family, up to 100 of them, with measured errors.
  --lab                    with no file option below, opens the lab window, set up by the options
  --formula TEXT           f(x) (default 1/(1+25*x^2), the Runge function); an empty text, or --nodes
                           without --formula, is data alone, without f: no errors, bound or convergence
  --domain A B             the domain of f (default -1 1)
  --family NAME            equidistant, chebyshev, lobatto (Chebyshev extrema), random or custom
  --count N                2 to 100 nodes (default 11)
  --nodes &quot;x,y;x,y;...&quot;    given nodes, in any order (implies --family custom; no --count)
  --slopes A,B             the clamped spline&apos;s slopes at the first and the last node (default f&apos;
                           there; needed without f)
  --methods LIST           of lagrange,spline,notaknot,linear,clamped (default lagrange,spline)
  --seed S                 the random family&apos;s seed (default 1)
  --compare NAME           also a generated family with as many nodes, dashed in the figure (not
                           the nodes&apos; own)
  --table FILE.csv         the convergence table: n,family,method,max_error,rounding_floor,reading
  --max-count N            its largest n (default 40)
  --families LIST          its families (default equidistant,chebyshev)
  --orders FILE.csv        the orders of convergence of the splines and the broken line from the same
                           table: method,family,order,from_n,to_n (the slope of log(max error) against
                           log h, h = (b - a)/(n - 1), for n from 5 while the error lies above its
                           rounding floor; nan where there is no order)
  --errors FILE.csv        each method&apos;s error at the 2001 samples and at the nodes in the domain:
                           t,f,method,value,error,rounding_floor,reading
                           (reading: measured; noise, within 10 times its rounding_floor, which
                           rounding alone could give; overflow, beyond the range of numbers)
  --theory FILE.csv        on the same samples: t,omega,lebesgue,bound,data_part (the node
                           polynomial, the Lebesgue function, and max|f^(n)|/n! |omega| over the
                           samples + lebesgue max|y_i - f(x_i)|, that part data_part; both empty
                           where f has no n-th derivative or the data lie far from f)
  --lebesgue FILE.csv      Lebesgue constants n,family,lebesgue for n = 2 .. --max-count, --families
  --export FILE            the figure as .png, .svg or .pdf
  --format NAME            png, svg or pdf, whatever the file&apos;s name (- is PNG without it)
  --size W H               its size in pixels (default 1200 800; a PDF is an A4 landscape page,
                           842 595 points, a page for each page of the figure)
  --scale S                the figure&apos;s text, lines and markers 0.5 to 4 times their size (default 1)
  --legend PLACE           auto, right, below, top-left, top-right, bottom-left, bottom-right or none
                           (default auto: a corner that covers no curve, else beside, else below)
  --show LIST              of function,nodes,errors,convergence,omega,lebesgue,bound,orders
                           (default function,nodes,errors)
  --linear-errors          the error plot on a linear scale (default logarithmic)
  --film FOLDER|FILE.png   the n film as in the window (F6): a PNG for each n from 2 to --count,
                           n-002.png, n-003.png ..., or one animated PNG (.png, 0.5 s a frame);
                           size and scale as --export, the errors in one range for the whole film
  --solution FILE          the worked solution for up to 12 nodes, exact fractions where the nodes
                           are typed decimals: .tex (LaTeX), .md (Markdown), .json; - is Markdown
  --at X                   add to it the values of f and of each method at x = X
  --newton-order ORDER     the Newton form&apos;s nodes sorted by x (default) or in the order given
  --steps                  the Newton form node by node: in the solution a section &quot;node by node&quot;
                           (in JSON the key steps: k, coefficient f[x0..xk], power), in the figure
                           p0 .. pk over the plot; the window opens with the steps
A FILE of - means standard output. Exit status: 0 done, 1 a message (f undefined at a node of
either family or on the whole domain, an empty domain, a formula the engine rejects) or a file
that cannot be written, 2 bad options. The other files are still written where they can be.
Nodes outside the domain are kept, with a warning on standard error.
</translation>
    </message>
    <message>
        <source>
Sada příkladů pro seminář nebo písemku: uzly vybrané tak, aby výsledky byly malé zlomky.
  --exercises N SOUBOR     N příkladů (1 až 30), každý se 3 až 5 uzly: Lagrangeův a Newtonův tvar,
                           soustava a momenty přirozeného splajnu, hodnoty v bodě x*; za zalomením
                           stránky řešení. SOUBOR .tex (LaTeX), .md (Markdown) nebo .json; - je Markdown
  --seed S                 semínko sady (výchozí 1): stejné semínko, stejná sada
  --separate-solutions     řešení do vlastního souboru SOUBOR-reseni.tex (anglicky -solutions)
</source>
        <translation>
Exercise sheets for a seminar or a test: nodes chosen so that the results are small fractions.
  --exercises N FILE       N exercises (1 to 30), each with 3 to 5 nodes: the Lagrange and Newton
                           forms, the natural spline&apos;s system and moments, the values at a point x*;
                           the solutions after a page break. FILE .tex (LaTeX), .md (Markdown) or
                           .json; - is Markdown
  --seed S                 the sheet&apos;s seed (default 1): the same seed, the same sheet
  --separate-solutions     the solutions in a file of their own, FILE-solutions.tex (in Czech -reseni)
</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Definiční obor D(f)</source>
        <translation>Domain D(f)</translation>
    </message>
    <message>
        <source>začátek definičního oboru</source>
        <translation>start of the domain</translation>
    </message>
    <message>
        <source>konec definičního oboru</source>
        <translation>end of the domain</translation>
    </message>
    <message>
        <source>semínko náhodných uzlů</source>
        <translation>seed of the random nodes</translation>
    </message>
    <message>
        <source>Semínko je celé číslo od 0 do 18446744073709551615</source>
        <translation>The seed is a whole number from 0 to 18446744073709551615</translation>
    </message>
    <message>
        <source>rychlost filmu</source>
        <translation>speed of the film</translation>
    </message>
    <message>
        <source>Vlastní uzly</source>
        <translation>Your own nodes</translation>
    </message>
    <message>
        <source>Přidat uzel</source>
        <translation>Add a node</translation>
    </message>
    <message>
        <source>Odebrat uzel %1</source>
        <translation>Remove node %1</translation>
    </message>
    <message>
        <source>x uzlu %1</source>
        <translation>x of node %1</translation>
    </message>
    <message>
        <source>y uzlu %1</source>
        <translation>y of node %1</translation>
    </message>
    <message>
        <source>Řešení</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Uložit ω, λ a odhad chyby</source>
        <translation>Save ω, λ and the error bound</translation>
    </message>
    <message>
        <source>Uložit Lebesgueovy konstanty</source>
        <translation>Save the Lebesgue constants</translation>
    </message>
    <message>
        <source>Soubory</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LaTeX je ve schránce</source>
        <translation>The LaTeX is on the clipboard</translation>
    </message>
    <message>
        <source>Prohlížeč nedovolil zápis do schránky</source>
        <translation>The browser did not allow writing to the clipboard</translation>
    </message>
    <message>
        <source>Načítá se…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Výpočetní jádro se nepodařilo načíst: %1</source>
        <translation>The computing core could not be loaded: %1</translation>
    </message>
    <message>
        <source>Na dotykové obrazovce: dlouhý dotek uzel odebere, dvěma prsty se obrázek zvětšuje a posouvá.</source>
        <translation>On a touch screen: a long touch removes a node, two fingers zoom and move the figure.</translation>
    </message>
    <message>
        <source>stránka A4 na šířku pro tisk (300 dpi)</source>
        <translation>A4 landscape page for printing (300 dpi)</translation>
    </message>
    <message>
        <source>Obrázek</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Obrázek: f, interpolace a uzly; pod ním chyby. Čísla jsou v postranním panelu.</source>
        <translation>Figure: f, the interpolants and the nodes; the errors below. The numbers are in the side panel.</translation>
    </message>
    <message>
        <source>velikost obrázku</source>
        <translation>figure size</translation>
    </message>
    <message>
        <source>Uložit obrázek PNG</source>
        <translation>Save figure as PNG</translation>
    </message>
    <message>
        <source>Uložit obrázek SVG</source>
        <translation>Save figure as SVG</translation>
    </message>
    <message>
        <source>strany obrázku</source>
        <translation>figure pages</translation>
    </message>
    <message>
        <source>Klávesy prezentace</source>
        <translation>Presentation keys</translation>
    </message>
    <message>
        <source>Písmo obrázku se nepodařilo načíst; obrázek je vysázen náhradním písmem.</source>
        <translation>The figure&apos;s font could not be loaded; the figure is set in a substitute font.</translation>
    </message>
    <message>
        <source>Na obrázek této velikosti se nevešlo: %1. Ukáže je větší okno, otočený telefon nebo menší písmo.</source>
        <translation>No room in a figure of this size for: %1. A larger window, a phone turned sideways or smaller text will show them.</translation>
    </message>
</context>
</TS>
