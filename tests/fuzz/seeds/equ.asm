        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
K1 EQU 5
K2 EQU K1*2+0x10
K3 EQU -1
K4 EQU 5/2
K5 EQU $10
        DEFW K1,K2,K3,K4,K5
        DEFW LBL,VAL,OFS
        END
